# Header-only libraries from Debian's packages: CLI11 and nlohmann/json, which
# hourvane-cli compiles in, and Howard Hinnant's date library, the date tests'
# reference for ISO weeks. Debian puts them in the host's /usr/include, which a
# cross compiler must not search (it would find the host's C library headers
# there too). So only a library's own header tree is copied into the build
# tree, and it becomes an INTERFACE target whose include directory is that
# copy: the native and the Windows build compile the very same headers.
#
# The folder holding a tree is looked for on the host, not in the cross
# compiler's root; the cache variable HOURVANE_<NAME>_INCLUDE_DIR (for the
# target hourvane_<name>) names another, as on Windows, where there is no
# /usr/include.

set(HOURVANE_HEADER_ONLY_DIR ${PROJECT_BINARY_DIR}/header-only)

# hourvane_header_only(TARGET TREE HEADER PACKAGE [LICENSE NAME FILE])
# TARGET gets a copy of the folder TREE (say CLI) of the folder that holds
# TREE/HEADER; PACKAGE is the Debian package that installs it. With LICENSE,
# the licence text FILE is copied too, as licenses/NAME, and appended to the
# caller's HOURVANE_THIRD_PARTY_LICENSES, to be installed with the program
# that compiles the headers in.
function(hourvane_header_only target tree header package)
    cmake_parse_arguments(PARSE_ARGV 4 arg "" "" LICENSE)
    string(REGEX REPLACE "^hourvane_" "" name ${target})
    string(TOUPPER "HOURVANE_${name}_INCLUDE_DIR" folder)
    find_path(${folder} ${tree}/${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
        DOC "Folder holding the header tree ${tree}/ (Debian's ${package})")
    if(NOT ${folder})
        message(FATAL_ERROR "${tree}/${header} not found: install the Debian package "
            "${package}, or set ${folder}")
    endif()

    set(copy ${HOURVANE_HEADER_ONLY_DIR}/${target})
    file(COPY ${${folder}}/${tree} DESTINATION ${copy})
    add_library(${target} INTERFACE)
    # As system headers: their own warnings are not this project's.
    target_include_directories(${target} SYSTEM INTERFACE ${copy})

    if(arg_LICENSE)
        list(GET arg_LICENSE 0 license_name)
        list(GET arg_LICENSE 1 license_file)
        if(EXISTS ${license_file})
            set(license ${HOURVANE_HEADER_ONLY_DIR}/licenses/${license_name})
            configure_file(${license_file} ${license} COPYONLY)
            set(HOURVANE_THIRD_PARTY_LICENSES ${HOURVANE_THIRD_PARTY_LICENSES} ${license}
                PARENT_SCOPE)
        endif()
    endif()
endfunction()
