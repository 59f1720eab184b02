# A Debian package of the program: `cpack -G DEB` in the build tree. Its
# dependencies on shared libraries come from the program itself
# (dpkg-shlibdeps); the fonts the layout is measured in are named by hand,
# since no library links them. Qt's Wayland plug-in is recommended: without
# it, in a Wayland session, Qt falls back to XWayland where the session has
# it and fails to start where it has not.
set(CPACK_PACKAGE_NAME hourvane)
set(CPACK_PACKAGE_VENDOR "The Hourvane v2 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for durations, fractions of hours and weekdays")
set(CPACK_PACKAGE_DESCRIPTION
    "Hourvane v2 is a small desktop utility for durations given as hours, minutes
and seconds: a two-set calculator that adds, subtracts, multiplies and divides
them, a Fraction Converter and a Fraction Creator between decimal hours or
minutes and hours, minutes and seconds, and a Date Analysis Engine that names
the weekday of any date from year 1 to 3000 and draws its month. Its console
program hourvane-cli gives scripts the same tools, with the same numbers and
messages.")
# No home page unless the build names one (src/app/desktop).
if(HOURVANE_HOMEPAGE_URL)
    set(CPACK_PACKAGE_HOMEPAGE_URL ${HOURVANE_HOMEPAGE_URL})
endif()
set(CPACK_PACKAGE_CONTACT "The Hourvane v2 developers <${HOURVANE_FEEDBACK_ADDRESS}>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})

# A Windows build makes an installer and a portable zip instead.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
endif()

include(CPack)
