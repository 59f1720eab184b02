# Every arithmetic step of the core is one IEEE double operation, rounded to
# nearest, in the order written. Fused multiply-add contraction would change
# results between compilers and optimisation levels, so it is switched off,
# and nothing may enable fast-math.
if(MSVC)
    # /fp:strict is MSVC's mode without contractions.
    add_compile_options(/fp:strict /W4)
else()
    add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra -Wpedantic)
endif()
