# Debian's GoogleTest libraries are built for Linux. For another target,
# GoogleTest is built with the project from the sources Debian ships in its
# googletest package.
set(HOURVANE_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest's sources, built where no GoogleTest for the target is found")
if(NOT EXISTS ${HOURVANE_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest for the target and no sources in "
                        "${HOURVANE_GOOGLETEST_SOURCE} (Debian's googletest package)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Its targets GTest::gtest and GTest::gtest_main are those the tests link.
add_subdirectory(${HOURVANE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
