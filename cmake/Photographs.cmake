# The photographs the programs are built with. By default the product's own
# twenty, whose media are committed (saver/resources, release/). With
# -DQV_PHOTOGRAPHS=<folder>, a maker's own twenty and their manifest.tsv:
# a native build of the media generator imports them into this build tree,
# and every resource that shows or credits a photograph comes from there;
# the source tree is never written.
set(QV_PHOTOGRAPHS "" CACHE PATH "Folder of twenty photographs and their manifest.tsv to build the programs with (empty: the product's own)")

include(ExternalProject)

# The media generator (and the tests' maker of photograph folders), built
# for this machine once per tree, whatever the tree's compilers are.
function(qv_add_host_tools)
    set(dir ${CMAKE_BINARY_DIR}/host-tools)
    set(QV_HOST_MEDIAGEN ${dir}/bin/mediagen PARENT_SCOPE)
    set(QV_HOST_FOLDER_MAKER ${dir}/bin/photograph_folder_maker PARENT_SCOPE)
    if(TARGET qv_host_tools)
        return()
    endif()
    if(WIN32 AND NOT CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "Building from other photographs needs the media generator, which builds on Linux only")
    endif()
    # A tree with tests gets the maker of the tests' folders of photographs too.
    set(targets mediagen)
    if(QV_BUILD_TESTS)
        list(APPEND targets photograph_folder_maker)
    endif()
    ExternalProject_Add(qv_host_tools
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${dir}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_BENCH=OFF -DQV_BUILD_TESTS=${QV_BUILD_TESTS}
        BUILD_COMMAND ${CMAKE_COMMAND} --build ${dir} --target ${targets}
        INSTALL_COMMAND ""
        # Its sources are this tree's: let its own build decide what changed.
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${dir}/bin/mediagen ${dir}/bin/photograph_folder_maker)
endfunction()

# The media made from the photographs of a folder, relative to the output root.
function(qv_photograph_media_files out)
    set(files release/Credits.txt release/WIZARD.bmp saver/resources/PREVL.bmp saver/resources/PREVS.bmp
              saver/resources/SERVICE1.bmp saver/resources/SERVICE3.bmp)
    foreach(n RANGE 1 20)
        list(APPEND files saver/resources/IMAGE${n}.jpg saver/resources/MINI${n}.bmp)
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# qv_import_photographs(<target> FOLDER <folder> OUTPUT <root> [DEPENDS <file>...])
# Imports the twenty photographs of the folder into <root>, at their paths
# in the source tree, when <target> is built. A folder that cannot be
# imported fails the build with the generator's message naming the file.
function(qv_import_photographs target)
    cmake_parse_arguments(P "" "FOLDER;OUTPUT" "DEPENDS" ${ARGN})
    qv_add_host_tools()
    qv_photograph_media_files(relative)
    list(TRANSFORM relative PREPEND ${P_OUTPUT}/ OUTPUT_VARIABLE outputs)
    file(GLOB inputs CONFIGURE_DEPENDS ${P_FOLDER}/*)
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${QV_HOST_MEDIAGEN} --photographs ${P_FOLDER} ${P_OUTPUT}
        DEPENDS ${QV_HOST_MEDIAGEN} ${inputs} ${P_DEPENDS}
        COMMENT "Importing the photographs of ${P_FOLDER}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${outputs})
    set(QV_HOST_FOLDER_MAKER ${QV_HOST_FOLDER_MAKER} PARENT_SCOPE)
endfunction()

# What the programs and the release are made with: the media folder that the
# saver's resource script reads first (empty: the source tree alone), the
# target that makes it, the installer's picture and the credits.
set(QV_PHOTO_MEDIA_DIR "")
set(QV_PHOTO_MEDIA_TARGET "")
set(QV_WIZARD_PICTURE ${PROJECT_SOURCE_DIR}/release/WIZARD.bmp)
set(QV_PHOTO_CREDITS_FILE ${PROJECT_SOURCE_DIR}/release/Credits.txt)
if(QV_PHOTOGRAPHS AND WIN32)
    # The tests compare the screen with the committed photographs.
    if(QV_BUILD_TESTS)
        message(FATAL_ERROR "QV_PHOTOGRAPHS: a tree with tests tests the product's own photographs; "
                            "build other photographs in a tree without them (cmake --preset windows)")
    endif()
    get_filename_component(folder "${QV_PHOTOGRAPHS}" ABSOLUTE BASE_DIR ${CMAKE_BINARY_DIR})
    if(NOT IS_DIRECTORY "${folder}")
        message(FATAL_ERROR "QV_PHOTOGRAPHS: ${folder} is no folder")
    endif()
    if(NOT EXISTS "${folder}/manifest.tsv")
        message(FATAL_ERROR "QV_PHOTOGRAPHS: ${folder} has no manifest.tsv (see \"Your own photographs\" in the README)")
    endif()
    set(QV_PHOTO_MEDIA_DIR ${CMAKE_BINARY_DIR}/photographs)
    qv_import_photographs(qv_photograph_media FOLDER ${folder} OUTPUT ${QV_PHOTO_MEDIA_DIR})
    set(QV_PHOTO_MEDIA_TARGET qv_photograph_media)
    set(QV_WIZARD_PICTURE ${QV_PHOTO_MEDIA_DIR}/release/WIZARD.bmp)
    set(QV_PHOTO_CREDITS_FILE ${QV_PHOTO_MEDIA_DIR}/release/Credits.txt)
endif()
