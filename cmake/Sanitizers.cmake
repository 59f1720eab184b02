# HOURVANE_SANITIZE builds everything (core, program, tests) with
# AddressSanitizer and UndefinedBehaviorSanitizer. Any report ends the process
# with an error, so a test that meets undefined behaviour fails instead of
# printing a warning nobody reads. GCC leaves out-of-range conversions from
# double to an integer out of -fsanitize=undefined, so they are asked for by
# name. Frame pointers keep the reports' stacks readable in an optimised build.
option(HOURVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# The same flags compile and link; the fuzzing build uses them too
# (cmake/Fuzzing.cmake).
set(HOURVANE_SANITIZER_FLAGS
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer
)

if(HOURVANE_SANITIZE)
    target_compile_options(hourvane_build_rules INTERFACE ${HOURVANE_SANITIZER_FLAGS})
    target_link_options(hourvane_build_rules INTERFACE ${HOURVANE_SANITIZER_FLAGS})
endif()
