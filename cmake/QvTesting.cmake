# qv_add_test(NAME SOURCES ... LIBS ... [LABELS ...] [ARGS ...])
# One GoogleTest program; in the Windows tree ctest runs it through Wine
# (CMAKE_CROSSCOMPILING_EMULATOR).
find_package(GTest REQUIRED)

function(qv_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 ${T_ARGS})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
