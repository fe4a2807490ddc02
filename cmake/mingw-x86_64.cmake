# The same programs as 64-bit x86, with their tests: what the Wine bench runs
# everywhere, kernels that cannot execute 32-bit code included.
set(MINGW_TRIPLET x86_64-w64-mingw32)
set(MINGW_THREAD_MODEL posix)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
