# Cross-builds for 64-bit Windows with Debian's mingw-w64 compilers, in the
# variant whose C++ threads are POSIX threads, and runs what it builds under
# Wine. Used by the "windows-cross" preset, which builds without Qt, and to
# build Qt for Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HOURVANE_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HOURVANE_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HOURVANE_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${HOURVANE_MINGW_TARGET}-windres)

# Headers, libraries and CMake packages come from the target's tree only, so
# nothing built for Linux (such as Debian's GoogleTest libraries) is taken.
set(CMAKE_FIND_ROOT_PATH /usr/${HOURVANE_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime (libstdc++, libgcc, winpthread) is linked as DLLs, as
# Qt for Windows (scripts/windows-qt.sh) is built with this file: a program and
# the Qt DLLs it loads must share one C++ runtime. The "windows-cross" preset,
# whose programs use no Qt, links them with -static instead, so each .exe runs
# on its own.

# Test discovery and CTest run the programs under Wine, in a prefix of their
# own inside the build tree, which the script creates on first use.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix)
