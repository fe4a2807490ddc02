# The same programs as 64-bit x86: what the Wine bench runs, on kernels that
# cannot execute 32-bit Linux binaries (and so cannot start 32-bit Wine).
set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
