# What every shipped file says about itself: one product name, maker and
# version (the project's), for the version resources, the manifests and the
# installer. Change the version in the top CMakeLists.txt only.
set(QV_PRODUCT_NAME "Ostrelle QV")
set(QV_COMPANY "Quorvane")
set(QV_COPYRIGHT "Copyright © 2026 Quorvane")
set(QV_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
# Version resources and manifests take four numbers.
set(QV_VERSION_QUAD "${QV_VERSION}.0")
string(REPLACE "." "," QV_VERSION_COMMAS "${QV_VERSION_QUAD}")
set(QV_INSTALLER_FILE "OstrelleQV-${QV_VERSION}-setup.exe")
set(QV_MSI_FILE "OstrelleQV-${QV_VERSION}.msi")
# The Windows Installer package's upgrade code: the same in every version of
# a product, another for a product of another name, so that one maker's
# package never replaces another's.
string(UUID QV_MSI_UPGRADE_CODE NAMESPACE 5f0c8a52-3d1e-4b7a-9c61-0e2f4d8b7a13
       NAME "upgrade ${QV_COMPANY} ${QV_PRODUCT_NAME}" TYPE SHA1 UPPER)
set(QV_MSI_UPGRADE_CODE "{${QV_MSI_UPGRADE_CODE}}")
# The administrative templates of the settings, installed beside the programs.
set(QV_POLICY_DIR "${PROJECT_SOURCE_DIR}/release/policy")
set(QV_POLICY_FILES "${QV_POLICY_DIR}/OstrelleQV.admx" "${QV_POLICY_DIR}/OstrelleQV.adm"
                    "${QV_POLICY_DIR}/en-US/OstrelleQV.adml")

# qv_add_version_resource(<target> DESCRIPTION <text> [MANIFEST <template>])
# Gives a program its version resource and, from a template whose
# @QV_VERSION_QUAD@ stands for the version, its application manifest.
function(qv_add_version_resource target)
    cmake_parse_arguments(V "" "DESCRIPTION;MANIFEST" "" ${ARGN})
    set(QV_FILE_DESCRIPTION "${V_DESCRIPTION}")
    set(QV_FILE_NAME "$<TARGET_FILE_NAME:${target}>")
    set(QV_MANIFEST_RESOURCE "")
    if(V_MANIFEST)
        set(manifest "${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest")
        configure_file("${V_MANIFEST}" "${manifest}" @ONLY)
        set(QV_MANIFEST_RESOURCE "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${manifest}\"")
    endif()
    file(READ "${PROJECT_SOURCE_DIR}/cmake/VersionInfo.rc.in" template)
    string(CONFIGURE "${template}" script @ONLY)
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc")
    file(GENERATE OUTPUT "${rc}" CONTENT "${script}")
    target_sources(${target} PRIVATE "${rc}")
    if(V_MANIFEST)
        set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${manifest}")
    endif()
endfunction()
