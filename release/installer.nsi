; The Ostrelle QV installer: the saver where Windows looks for screensavers,
; made the active one; the sign-up and activation programs in Program Files;
; a Start menu folder; an uninstaller listed in Apps and Features. Silent
; with /S.
;
; release/CMakeLists.txt builds it and defines: TARGET (x86-unicode as
; shipped, amd64-unicode for the 64-bit test build), PRODUCT, COMPANY,
; COPYRIGHT, VERSION, VERSION_QUAD, WEB_HOST (the maker's web server),
; SAVER, JOINLIST, SETSAVER (the built programs), README (the read-me that
; credits the photographs), ICON, WIZARD (the picture of the first and last
; pages), POLICY_DIR (the administrative templates), MSI_UPGRADE_CODE (that
; of the Windows Installer package) and OUTFILE; SIGN, where the release is
; signed: the program that signs the file named after it, in place.

Target ${TARGET}
SetCompressor /SOLID lzma
; The same bytes from the same source: no file times of the build machine.
SetDateSave off
; A file that cannot be written stops the install: skipping it would leave
; programs of two versions side by side.
AllowSkipFiles off
RequestExecutionLevel admin
ManifestSupportedOS all
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh

!ifdef SIGN
    ; The uninstaller is signed before it goes into the installer, the
    ; installer once it is made.
    !uninstfinalize '"${SIGN}" "%1"' = 0
    !finalize '"${SIGN}" "%1"' = 0
!endif

!define SAVER_FILE "qv.scr"
!define JOINLIST_FILE "joinlist.exe"
!define SETSAVER_FILE "setsaver.exe"
!define UNINSTALLER_FILE "uninstall.exe"
!define README_FILE "ReadMe.txt"
; The administrative templates, laid out as PolicyDefinitions wants them.
!define POLICY_FOLDER "policy"
!define POLICY_LANGUAGE_FOLDER "en-US"
!define ADMX_FILE "OstrelleQV.admx"
!define ADML_FILE "OstrelleQV.adml"
!define ADM_FILE "OstrelleQV.adm"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Where the saver keeps its settings, per user.
!define SETTINGS_KEY "Software\${COMPANY}\Ostrelle - QV"
; In the Start menu of every user ($SMPROGRAMS of the "all" context).
!define START_MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"
!define SETTINGS_SHORTCUT "${START_MENU_FOLDER}\${PRODUCT} Settings.lnk"
!define SIGN_UP_SHORTCUT "${START_MENU_FOLDER}\Join the mailing list.lnk"
; setsaver with the saver's path, for the signed-in user's shell to start.
!define MAKE_ACTIVE_SHORTCUT "$INSTDIR\Make ${PRODUCT} the screensaver.lnk"
; The exit code of /S when a file in use could not be replaced.
!define ERROR_SHARING_VIOLATION 32
; The exit code of /S when the Windows Installer package is installed.
!define ERROR_PRODUCT_VERSION 1638
; For WideCharToMultiByte.
!define CP_ACP 0
!define WC_NO_BEST_FIT_CHARS 0x400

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

Var saverPath
Var accountName
; The installed files an update replaces, and where each old one was moved
; aside ("" while it is in place).
Var oldSaver
Var oldJoinList
Var oldSetSaver
Var oldUninstaller
Var fileInUse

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

; The settings live in each user's own registry: the uninstaller can reach
; only those of the account it runs as, and says whose.
!define MUI_UNCONFIRMPAGE_TEXT_TOP "${PRODUCT} will be removed from this computer. The \
    screensaver's settings of the account $accountName are removed too; other accounts \
    keep theirs. Click Uninstall to continue."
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

; The installer runs elevated, perhaps as an administrator who is not the
; signed-in user. What is the user's own (the active screensaver, the
; settings dialog, the sign-up in the user's browser) is started by the
; user's shell, the running Explorer, which takes a program or a shortcut
; but no arguments. Without a shell Explorer starts it itself.
!macro RUN_AS_SIGNED_IN_USER path
    Exec '"$WINDIR\explorer.exe" "${path}"'
!macroend

; A shortcut keeps its target's path in ANSI letters as well, and a shell
; may start what those name (Wine's does): where the code page lacks a
; letter of the folder the user chose, a question mark stands for it and
; names no file. The short form names the same file in letters it has.
; $0: the path of an installed file, made the form to give a shortcut.
Function shortcutTarget
    System::Call 'kernel32::WideCharToMultiByte(i ${CP_ACP}, i ${WC_NO_BEST_FIT_CHARS}, \
        w r0, i -1, m .r1, i ${NSIS_MAX_STRLEN}, p 0, *i 0 r2)'
    ${If} $2 <> 0
        GetFullPathName /SHORT $1 "$0"
        ${If} $1 != ""
            StrCpy $0 $1
        ${EndIf}
    ${EndIf}
FunctionEnd

!macro CREATE_SHORTCUT link target arguments
    StrCpy $0 "${target}"
    Call shortcutTarget
    CreateShortcut "${link}" "$0" '${arguments}'
!macroend

; The Windows Installer package and this setup program keep out of each
; other's way: each refuses while the other is installed, and the package
; is found by its upgrade code, which every version of it shares.
!macro REQUIRE_NO_WINDOWS_INSTALLER_PACKAGE
    System::Call 'msi::MsiEnumRelatedProductsW(w "${MSI_UPGRADE_CODE}", i 0, i 0, w .r1) i .r0'
    ${If} $0 == 0
        MessageBox MB_ICONSTOP|MB_OK "${PRODUCT} is already installed from its Windows Installer \
            package. Remove it in Apps and Features (Add or Remove Programs), then run Setup \
            again." /SD IDOK
        SetErrorLevel ${ERROR_PRODUCT_VERSION}
        Quit
    ${EndIf}
!macroend

Function .onInit
    !insertmacro REQUIRE_ADMINISTRATOR
    !insertmacro REQUIRE_NO_WINDOWS_INSTALLER_PACKAGE
    ; A per-machine install: shortcuts for every user.
    SetShellVarContext all
    Call findSaverPath
FunctionEnd

Function un.onInit
    !insertmacro REQUIRE_ADMINISTRATOR
    SetShellVarContext all
    Call un.findSaverPath
    UserInfo::GetName
    Pop $accountName
FunctionEnd

; Moves an installed file aside when it is there, so the new one can take
; its place even while the old one runs (Windows renames a running program
; but does not overwrite it). $0: the file; $1: where it went, or "" when
; it was not there; $fileInUse names it when it could not be moved.
Function moveAside
    StrCpy $1 ""
    ${IfNot} ${FileExists} "$0"
        Return
    ${EndIf}
    ${GetParent} "$0" $2
    GetTempFileName $1 "$2"
    Delete "$1"
    ClearErrors
    Rename "$0" "$1"
    ${If} ${Errors}
        Delete "$1"
        StrCpy $1 ""
        StrCpy $fileInUse "$0"
    ${EndIf}
FunctionEnd

!macro MOVE_ASIDE file old
    ${If} $fileInUse == ""
        StrCpy $0 "${file}"
        Call moveAside
        StrCpy ${old} $1
    ${EndIf}
!macroend

!macro PUT_BACK file old
    ${If} ${old} != ""
        Rename "${old}" "${file}"
        StrCpy ${old} ""
    ${EndIf}
!macroend

!macro DELETE_OLD old
    ${If} ${old} != ""
        ; Deleted now, or once the program that runs it has ended, at the
        ; next start of Windows.
        Delete /REBOOTOK "${old}"
    ${EndIf}
!macroend

; Every installed file is moved aside before the first new one is written:
; all of them, or, when one cannot be (another program holds it open), none,
; and nothing is changed. Either every file is of the new version or every
; file of the old.
Function makeWayForNewFiles
    retry:
    StrCpy $fileInUse ""
    !insertmacro MOVE_ASIDE "$saverPath" $oldSaver
    !insertmacro MOVE_ASIDE "$INSTDIR\${JOINLIST_FILE}" $oldJoinList
    !insertmacro MOVE_ASIDE "$INSTDIR\${SETSAVER_FILE}" $oldSetSaver
    !insertmacro MOVE_ASIDE "$INSTDIR\${UNINSTALLER_FILE}" $oldUninstaller
    ${If} $fileInUse == ""
        Return
    ${EndIf}
    !insertmacro PUT_BACK "$saverPath" $oldSaver
    !insertmacro PUT_BACK "$INSTDIR\${JOINLIST_FILE}" $oldJoinList
    !insertmacro PUT_BACK "$INSTDIR\${SETSAVER_FILE}" $oldSetSaver
    !insertmacro PUT_BACK "$INSTDIR\${UNINSTALLER_FILE}" $oldUninstaller
    DetailPrint "$fileInUse is in use by another program: nothing was changed."
    MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "$fileInUse is in use by another program, \
        so Setup cannot replace it, and has changed nothing.$\r$\n$\r$\nClose that program \
        and click Retry, or click Cancel to keep the installed version of ${PRODUCT}." \
        /SD IDCANCEL IDRETRY retry
    ; The message said it all: no page of an aborted install after it.
    SetErrorLevel ${ERROR_SHARING_VIOLATION}
    Quit
FunctionEnd

Function deleteOldFiles
    !insertmacro DELETE_OLD $oldSaver
    !insertmacro DELETE_OLD $oldJoinList
    !insertmacro DELETE_OLD $oldSetSaver
    !insertmacro DELETE_OLD $oldUninstaller
    ; What waits for the next start is only an old copy: the new files are
    ; in place and work now, so no restart is asked for.
    SetRebootFlag false
FunctionEnd

Section "Install"
    Call makeWayForNewFiles
    ${GetParent} "$saverPath" $0
    SetOutPath "$0"
    File "/oname=${SAVER_FILE}" "${SAVER}"
    SetOutPath "$INSTDIR"
    File "/oname=${JOINLIST_FILE}" "${JOINLIST}"
    File "/oname=${SETSAVER_FILE}" "${SETSAVER}"
    ; The photographs' authors and licences travel with them.
    File "/oname=${README_FILE}" "${README}"
    SetOutPath "$INSTDIR\${POLICY_FOLDER}"
    File "/oname=${ADMX_FILE}" "${POLICY_DIR}/${ADMX_FILE}"
    File "/oname=${ADM_FILE}" "${POLICY_DIR}/${ADM_FILE}"
    SetOutPath "$INSTDIR\${POLICY_FOLDER}\${POLICY_LANGUAGE_FOLDER}"
    File "/oname=${ADML_FILE}" "${POLICY_DIR}/${POLICY_LANGUAGE_FOLDER}/${ADML_FILE}"
    ; The shortcuts start in the program folder.
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER_FILE}"
    Call deleteOldFiles

    CreateDirectory "${START_MENU_FOLDER}"
    !insertmacro CREATE_SHORTCUT "${SETTINGS_SHORTCUT}" "$saverPath" "/c"
    !insertmacro CREATE_SHORTCUT "${SIGN_UP_SHORTCUT}" "$INSTDIR\${JOINLIST_FILE}" ""
    !insertmacro CREATE_SHORTCUT "${MAKE_ACTIVE_SHORTCUT}" "$INSTDIR\${SETSAVER_FILE}" \
        '"$saverPath"'
    !insertmacro RUN_AS_SIGNED_IN_USER "${MAKE_ACTIVE_SHORTCUT}"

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
    !insertmacro RUN_AS_SIGNED_IN_USER "$INSTDIR\${JOINLIST_FILE}"
FunctionEnd

Function openSettings
    !insertmacro RUN_AS_SIGNED_IN_USER "${SETTINGS_SHORTCUT}"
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

    Delete "${SETTINGS_SHORTCUT}"
    Delete "${SIGN_UP_SHORTCUT}"
    RMDir "${START_MENU_FOLDER}"

    ; A file in use (the saver in the Display control panel's preview) goes
    ; at the next start of Windows.
    Delete /REBOOTOK "$saverPath"
    Delete /REBOOTOK "$INSTDIR\${JOINLIST_FILE}"
    Delete /REBOOTOK "$INSTDIR\${SETSAVER_FILE}"
    Delete "${MAKE_ACTIVE_SHORTCUT}"
    Delete /REBOOTOK "$INSTDIR\${README_FILE}"
    Delete /REBOOTOK "$INSTDIR\${POLICY_FOLDER}\${ADMX_FILE}"
    Delete /REBOOTOK "$INSTDIR\${POLICY_FOLDER}\${ADM_FILE}"
    Delete /REBOOTOK "$INSTDIR\${POLICY_FOLDER}\${POLICY_LANGUAGE_FOLDER}\${ADML_FILE}"
    RMDir /REBOOTOK "$INSTDIR\${POLICY_FOLDER}\${POLICY_LANGUAGE_FOLDER}"
    RMDir /REBOOTOK "$INSTDIR\${POLICY_FOLDER}"
    Delete /REBOOTOK "$INSTDIR\${UNINSTALLER_FILE}"
    RMDir /REBOOTOK "$INSTDIR"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\${COMPANY}"
SectionEnd
