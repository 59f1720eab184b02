# HOURVANE_BUILD_FUZZ builds the libFuzzer targets of fuzz/ and nothing of the
# program or its tests. It needs Clang: the whole core is compiled with
# libFuzzer's coverage hooks and with the sanitizers of cmake/Sanitizers.cmake,
# so a finding is a crash, a sanitizer report or a broken invariant, and any
# of them stops the fuzzer with an error. Without it, fuzz/ builds a replay of
# every target's seed files with the project's compiler, as tests.
option(HOURVANE_BUILD_FUZZ "Build the libFuzzer targets (Clang only)" OFF)
# Empty for the default, so that a preset can hand on an environment
# variable that may be unset.
set(HOURVANE_FUZZ_SECONDS "" CACHE STRING "How long each fuzz target runs under CTest (empty: 3)")

if(HOURVANE_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "HOURVANE_BUILD_FUZZ needs Clang (CXX=clang++-14)")
    endif()
    if(NOT HOURVANE_FUZZ_SECONDS MATCHES "^([0-9]+)?$")
        message(FATAL_ERROR "HOURVANE_FUZZ_SECONDS is not a number of seconds: '${HOURVANE_FUZZ_SECONDS}'")
    endif()
    # Qt is not built for the fuzzer, and the targets need only the core.
    set(HOURVANE_BUILD_APP OFF)
    target_compile_options(hourvane_build_rules INTERFACE
        -fsanitize=fuzzer-no-link ${HOURVANE_SANITIZER_FLAGS})
    target_link_options(hourvane_build_rules INTERFACE ${HOURVANE_SANITIZER_FLAGS})
endif()
