# qv_add_test(NAME SOURCES ... LIBS ... [LABELS ...] [ARGS ...])
# One GoogleTest program; in the Windows tree ctest runs it through Wine
# (CMAKE_CROSSCOMPILING_EMULATOR).
#
# Labels that choose runs: screen-WxH / screens-WxH,... (a virtual display of
# that size, see scripts/wine-suites) and i686-ci (in the short run of the
# shipped 32-bit programs that every test run makes, in the emulated machine
# where the kernel runs no 32-bit code: scripts/test).
find_package(GTest REQUIRED)

# How long a test program may take before ctest ends it as hung: a bound on
# a hang, not on speed. The emulated machine runs Wine a few times slower.
set(QV_TEST_TIMEOUT 600 CACHE STRING "Seconds a test program may run before it counts as hung")

function(qv_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 ${T_ARGS})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${QV_TEST_TIMEOUT})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()

# qv_add_test_subset(PROGRAM SUFFIX FILTER <gtest filter> LABELS ...)
# Some cases of PROGRAM as a test of their own, PROGRAM_SUFFIX, for a run
# that chooses by label. It carries the label "subset" too: a run of every
# test leaves it out, as the whole program runs there.
function(qv_add_test_subset program suffix)
    cmake_parse_arguments(T "" "FILTER" "LABELS" ${ARGN})
    add_test(NAME ${program}_${suffix} COMMAND ${program} --gtest_brief=1 --gtest_filter=${T_FILTER})
    set_tests_properties(${program}_${suffix} PROPERTIES TIMEOUT ${QV_TEST_TIMEOUT}
                         LABELS "subset;${T_LABELS}")
endfunction()
