# shellcheck shell=bash
# Sourced by the scripts that build and test: CMake's builds and CTest run as
# many jobs at once as the machine has cores, unless CMAKE_BUILD_PARALLEL_LEVEL
# or CTEST_PARALLEL_LEVEL already say how many (on a machine shared with
# others, say).
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
