# 32-bit x86 with the posix thread model: the libraries and the test
# programs of the 32-bit tree.
set(MINGW_TRIPLET i686-w64-mingw32)
set(MINGW_THREAD_MODEL posix)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
