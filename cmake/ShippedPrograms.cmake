# The programs users get: where a test tree takes them from, and the list of
# what a tree builds, which the import check reads.

# qv_use_shipped_program(<target> <file>): <target> copies <file> from the
# shipped tree (QV_SHIPPED_PROGRAMS) into bin/, so the tests start the very
# bytes users get. The shipped tree is built first.
function(qv_use_shipped_program target file)
    set(shipped ${QV_SHIPPED_PROGRAMS}/${file})
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file})
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${shipped} ${copy}
        DEPENDS ${shipped}
        COMMENT "Taking the shipped ${file}")
    add_custom_target(${target} ALL DEPENDS ${copy})
endfunction()

# qv_write_program_list(<file>): the path of every program and library the
# tree builds, one a line; a program added anywhere is listed without more ado.
function(qv_write_program_list file)
    set(targets)
    qv_collect_programs(${PROJECT_SOURCE_DIR} targets)
    set(paths)
    foreach(target IN LISTS targets)
        list(APPEND paths "$<TARGET_FILE:${target}>")
    endforeach()
    list(JOIN paths "\n" content)
    file(GENERATE OUTPUT ${file} CONTENT "${content}\n")
endfunction()

function(qv_collect_programs directory out)
    set(found ${${out}})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        qv_collect_programs(${subdirectory} found)
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()
