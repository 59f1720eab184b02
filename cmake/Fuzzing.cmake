# HOURVANE_BUILD_FUZZ builds the libFuzzer targets of fuzz/ and nothing of the
# program or its tests. It needs Clang: the whole core is compiled with
# libFuzzer's coverage hooks and with AddressSanitizer and
# UndefinedBehaviorSanitizer, so a finding is a crash, a sanitizer report or a
# broken invariant, and any of them stops the fuzzer with an error.
option(HOURVANE_BUILD_FUZZ "Build the libFuzzer targets (Clang only)" OFF)
set(HOURVANE_FUZZ_SECONDS 3 CACHE STRING "How long each fuzz target runs under CTest")

if(HOURVANE_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "HOURVANE_BUILD_FUZZ needs Clang (CXX=clang++-14)")
    endif()
    # Qt is not built for the fuzzer, and the targets need only the core.
    set(HOURVANE_BUILD_APP OFF)
    add_compile_options(
        -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer
    )
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
