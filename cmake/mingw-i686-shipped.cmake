# The shipped programs: 32-bit x86 with the win32 thread model. The posix
# model links winpthread, which imports functions Windows XP lacks
# (GetTickCount64), so XP would refuse to start the programs.
set(MINGW_TRIPLET i686-w64-mingw32)
set(MINGW_THREAD_MODEL win32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
