; The Ostrelle QV installer: the saver where Windows looks for screensavers,
; made the active one; the sign-up and activation programs in Program Files;
; an uninstaller listed in Apps and Features. Silent with /S.
;
; release/CMakeLists.txt builds it and defines: TARGET (x86-unicode as
; shipped, amd64-unicode for the 64-bit test build), PRODUCT, COMPANY,
; COPYRIGHT, VERSION, VERSION_QUAD, WEB_HOST (the maker's web server),
; SAVER, JOINLIST, SETSAVER (the built programs), README (the read-me that
; credits the photographs), ICON, WIZARD (the picture of the first and last
; pages) and OUTFILE.

Target ${TARGET}
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestSupportedOS all
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh

!define SAVER_FILE "qv.scr"
!define JOINLIST_FILE "joinlist.exe"
!define SETSAVER_FILE "setsaver.exe"
!define UNINSTALLER_FILE "uninstall.exe"
!define README_FILE "ReadMe.txt"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Where the saver keeps its settings, per user.
!define SETTINGS_KEY "Software\${COMPANY}\Ostrelle - QV"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
!if ${NSIS_PTR_SIZE} > 4
    InstallDir "$PROGRAMFILES64\${PRODUCT}"
!else
    InstallDir "$PROGRAMFILES\${PRODUCT}"
!endif
; An update goes where the last install went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PRODUCT}, a screensaver of twenty \
    photographs joined by thirty animated transitions, with a waving flag and music, and \
    make it your screensaver.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The last page offers the sign-up (left to the user) and the settings.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Join the ${PRODUCT} mailing list"
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_RUN_FUNCTION openSignUp
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Open the screensaver's settings"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION openSettings
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

VIProductVersion ${VERSION_QUAD}
VIFileVersion ${VERSION_QUAD}
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

Var saverPath

; Where Windows looks for a screensaver of the saver's bitness: the Windows
; folder, or SysWOW64 for the 32-bit saver on 64-bit Windows. SysWOW64 is
; named outright: a 32-bit $SYSDIR would be redirected there as well, but
; setsaver would then record System32, where 64-bit Windows does not look.
!macro DEFINE_FIND_SAVER_PATH prefix
    Function ${prefix}findSaverPath
        StrCpy $saverPath "$WINDIR\${SAVER_FILE}"
        !if ${NSIS_PTR_SIZE} == 4
            ${If} ${IsWow64}
                StrCpy $saverPath "$WINDIR\SysWOW64\${SAVER_FILE}"
            ${EndIf}
        !endif
    FunctionEnd
!macroend
!insertmacro DEFINE_FIND_SAVER_PATH ""
!insertmacro DEFINE_FIND_SAVER_PATH "un."

; Windows XP starts an installer with the user's own rights, which cannot
; write into the Windows folder: say so rather than fail halfway.
!macro REQUIRE_ADMINISTRATOR
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "admin"
        MessageBox MB_ICONSTOP|MB_OK \
            "${PRODUCT} can only be installed or removed by an administrator." /SD IDOK
        SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
        Quit
    ${EndIf}
!macroend

Function .onInit
    !insertmacro REQUIRE_ADMINISTRATOR
    Call findSaverPath
FunctionEnd

Function un.onInit
    !insertmacro REQUIRE_ADMINISTRATOR
    Call un.findSaverPath
FunctionEnd

Section "Install"
    SetOutPath "$INSTDIR"
    File "/oname=${JOINLIST_FILE}" "${JOINLIST}"
    File "/oname=${SETSAVER_FILE}" "${SETSAVER}"
    ; The photographs' authors and licences travel with them.
    File "/oname=${README_FILE}" "${README}"
    ${GetParent} "$saverPath" $0
    SetOutPath "$0"
    File "/oname=${SAVER_FILE}" "${SAVER}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER_FILE}"

    ExecWait '"$INSTDIR\${SETSAVER_FILE}" "$saverPath"'

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "http://${WEB_HOST}/"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${UNINSTALLER_FILE},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER_FILE}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER_FILE}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    ${GetParent} "$saverPath" $3
    ${GetSize} "$3" "/M=${SAVER_FILE} /S=0K /G=0" $1 $2 $4
    IntOp $0 $0 + $1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function openSignUp
    Exec '"$INSTDIR\${JOINLIST_FILE}"'
FunctionEnd

Function openSettings
    Exec '"$saverPath" /c'
FunctionEnd

Section "Uninstall"
    ; Windows is left with no screensaver rather than one that is gone. The
    ; entry is read and cleared as setsaver writes it, in SYSTEM.INI by name.
    System::Call 'kernel32::GetPrivateProfileStringW(w "boot", w "SCRNSAVE.EXE", w "", \
        w .r0, i ${NSIS_MAX_STRLEN}, w "SYSTEM.INI")'
    GetFullPathName /SHORT $1 "$saverPath"
    ${If} $0 == $1
    ${OrIf} $0 == $saverPath
        System::Call 'kernel32::WritePrivateProfileStringW(w "boot", w "SCRNSAVE.EXE", p 0, \
            w "SYSTEM.INI")'
    ${EndIf}

    ; A file in use (the saver in the Display control panel's preview) goes
    ; at the next start of Windows.
    Delete /REBOOTOK "$saverPath"
    Delete /REBOOTOK "$INSTDIR\${JOINLIST_FILE}"
    Delete /REBOOTOK "$INSTDIR\${SETSAVER_FILE}"
    Delete /REBOOTOK "$INSTDIR\${README_FILE}"
    Delete /REBOOTOK "$INSTDIR\${UNINSTALLER_FILE}"
    RMDir /REBOOTOK "$INSTDIR"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\${COMPANY}"
SectionEnd
