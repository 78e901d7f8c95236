# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The -posix flavour of the compilers
# brings std::thread and std::mutex, which Qt needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(taxelwert_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${taxelwert_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${taxelwert_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${taxelwert_mingw}-windres)
set(CMAKE_AR ${taxelwert_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${taxelwert_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${taxelwert_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

