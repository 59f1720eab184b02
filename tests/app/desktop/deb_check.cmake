# Builds the Debian package of the build tree into an empty folder and checks
# what a user's apt would see: the program, its launcher and icon,
# dependencies found from the libraries it links, and Qt's Wayland plug-in
# recommended.
#
#     cmake -DCPACK=... -DBUILD_DIR=... -DOUT=... -DAPP_ID=... -P deb_check.cmake
cmake_minimum_required(VERSION 3.25)

foreach(argument CPACK BUILD_DIR OUT APP_ID)
    if(NOT DEFINED ${argument})
        message(FATAL_ERROR "deb_check.cmake needs -D${argument}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} --config ${BUILD_DIR}/CPackConfig.cmake
    RESULT_VARIABLE packed OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT packed EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack -G DEB gave ${count} packages (exit ${packed}):\n${log}")
endif()

execute_process(
    COMMAND dpkg-deb --field ${debs} Package Version Section Maintainer Depends Recommends
    OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-deb --contents ${debs}
    OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)

function(expect text where what)
    string(FIND "${${where}}" "${text}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The package's ${what} lack '${text}':\n${${where}}")
    endif()
endfunction()

expect("Package: hourvane\n" fields "fields")
expect("Version: 2.0\n" fields "fields")
expect("Section: utils\n" fields "fields")
expect("Maintainer: " fields "fields")
# From dpkg-shlibdeps: the Qt libraries the program links, with versions.
expect("libqt6widgets6 (>= " fields "fields")
expect("libc6 (>= " fields "fields")
# Named by hand: the faces the layout is measured in.
expect("fonts-liberation2" fields "fields")
# Wayland sessions need Qt's Wayland plug-in, which no library links.
expect("Recommends: qt6-wayland\n" fields "fields")
# The program shows its icon from bitmaps drawn at build time; only the
# build draws them with Qt SVG, so the program does not depend on it.
string(FIND "${fields}" "libqt6svg" svg)
if(NOT svg EQUAL -1)
    message(FATAL_ERROR "The package depends on Qt SVG, which the program no longer needs:\n${fields}")
endif()

expect(" ./usr/bin/hourvane\n" contents "contents")
expect(" ./usr/share/applications/${APP_ID}.desktop\n" contents "contents")
expect(" ./usr/share/metainfo/${APP_ID}.metainfo.xml\n" contents "contents")
expect(" ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg\n" contents "contents")
expect(" ./usr/share/icons/hicolor/48x48/apps/${APP_ID}.png\n" contents "contents")
expect(" ./usr/share/doc/hourvane/copyright\n" contents "contents")
# hourvane-cli, its manual page and its bash completion.
expect(" ./usr/bin/hourvane-cli\n" contents "contents")
expect(" ./usr/share/man/man1/hourvane-cli.1.gz\n" contents "contents")
expect(" ./usr/share/bash-completion/completions/hourvane-cli\n" contents "contents")
expect(" ./usr/share/doc/hourvane/licenses/CLI11.txt\n" contents "contents")
