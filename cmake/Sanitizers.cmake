# HOURVANE_SANITIZE builds everything (core, program, tests) with
# AddressSanitizer and UndefinedBehaviorSanitizer. Any report ends the process
# with an error, so a test that meets undefined behaviour fails instead of
# printing a warning nobody reads. GCC leaves out-of-range conversions from
# double to an integer out of -fsanitize=undefined, so they are asked for by
# name. Frame pointers keep the reports' stacks readable in an optimised build.
option(HOURVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(HOURVANE_SANITIZE)
    set(hourvane_sanitizer_flags
        -fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer
    )
    add_compile_options(${hourvane_sanitizer_flags})
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
