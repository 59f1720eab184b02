# Every arithmetic step of the core is one IEEE double operation, rounded to
# nearest, in the order written. Fused multiply-add contraction would change
# results between compilers and optimisation levels, so it is switched off,
# and nothing may enable fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Wpedantic)
endif()
