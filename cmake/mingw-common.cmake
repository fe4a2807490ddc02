# Cross-compiling with MinGW-w64. MINGW_TRIPLET and MINGW_THREAD_MODEL are
# set by the including file: posix where GoogleTest and the test programs
# need std::thread and friends, win32 for the shipped programs.
set(CMAKE_SYSTEM_NAME Windows)

find_program(CMAKE_C_COMPILER NAMES ${MINGW_TRIPLET}-gcc-${MINGW_THREAD_MODEL} REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${MINGW_TRIPLET}-g++-${MINGW_THREAD_MODEL} REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${MINGW_TRIPLET}-windres windres REQUIRED)

# The libraries scripts/bootstrap builds for this toolchain (libjpeg-turbo,
# GoogleTest) are searched beside the toolchain's own.
get_filename_component(QV_MINGW_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/deps/${MINGW_TRIPLET}" ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${QV_MINGW_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
