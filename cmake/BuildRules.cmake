# hourvane_build_rules: how every target of this project is compiled, as
# usage requirements that each target links (PRIVATE), so that they reach
# the project's own code and nothing else (not GoogleTest built from its
# sources, not Qt's generated resource code).
#
# Every arithmetic step of the core is one IEEE double operation, rounded to
# nearest, in the order written. Fused multiply-add contraction would change
# results between compilers and optimisation levels, so it is switched off,
# and nothing may enable fast-math. The sanitizer and fuzzing builds add
# their instrumentation here too (cmake/Sanitizers.cmake, cmake/Fuzzing.cmake).
add_library(hourvane_build_rules INTERFACE)
if(MSVC)
    # /fp:strict is MSVC's mode without contractions.
    target_compile_options(hourvane_build_rules INTERFACE /fp:strict /W4)
else()
    target_compile_options(hourvane_build_rules INTERFACE
        -ffp-contract=off -fno-fast-math -Wall -Wextra -Wpedantic)
endif()

# Fails the configuration, naming them, when targets that compile sources of
# this project do not link hourvane_build_rules: such a target would build
# without the floating-point rule and the warnings. Called once, at the end
# of the top-level CMakeLists.txt, over the project's own folders.
function(hourvane_require_build_rules)
    set(folders ${PROJECT_SOURCE_DIR})
    set(missing)
    while(folders)
        list(POP_FRONT folders folder)
        get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
        foreach(subfolder IN LISTS subfolders)
            cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subfolder} NORMALIZE ours)
            if(ours)
                list(APPEND folders ${subfolder})
            endif()
        endforeach()
        get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
                continue()
            endif()
            get_target_property(libraries ${target} LINK_LIBRARIES)
            if(hourvane_build_rules IN_LIST libraries)
                continue()
            endif()
            # Targets of generated code alone (Qt's resources) are not ours.
            get_target_property(sources ${target} SOURCES)
            set(own_source FALSE)
            foreach(source IN LISTS sources)
                if(source MATCHES "^\\$<")
                    continue()
                endif()
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
                cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} NORMALIZE generated)
                if(NOT generated)
                    set(own_source TRUE)
                    break()
                endif()
            endforeach()
            if(own_source)
                list(APPEND missing ${target})
            endif()
        endforeach()
    endwhile()
    if(missing)
        list(JOIN missing ", " names)
        message(FATAL_ERROR "These targets do not link hourvane_build_rules: ${names}. "
            "Add target_link_libraries(TARGET PRIVATE hourvane_build_rules) where each is made.")
    endif()
endfunction()
