# Installs the build tree into an empty prefix and checks that every file of
# the desktop integration is there, under the one application id.
#
#     cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P install_check.cmake
cmake_minimum_required(VERSION 3.25)

foreach(argument BUILD_DIR PREFIX APP_ID)
    if(NOT DEFINED ${argument})
        message(FATAL_ERROR "install_check.cmake needs -D${argument}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${PREFIX} failed: ${installed}")
endif()

set(icon_sizes 16 32 48 64 128 256)
set(expected
    bin/hourvane
    bin/hourvane-cli
    share/man/man1/hourvane-cli.1.gz
    share/bash-completion/completions/hourvane-cli
    share/doc/hourvane/licenses/CLI11.txt
    share/doc/hourvane/licenses/nlohmann-json.txt
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/hourvane/copyright)
foreach(size IN LISTS icon_sizes)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

set(missing)
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "Not installed into ${PREFIX}:\n  ${missing}")
endif()

# Each PNG is a picture of its own size: width and height are the first two
# 32-bit numbers of the IHDR chunk, at byte 16 of the file.
foreach(size IN LISTS icon_sizes)
    set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    file(READ ${png} signature LIMIT 8 HEX)
    file(READ ${png} dimensions OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${dimensions}" 0 8 width)
    string(SUBSTRING "${dimensions}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (signature ${signature}, "
            "${width}x${height})")
    endif()
endforeach()

# The launcher and the metainfo name the program, its icon and each other by
# the same id.
file(READ ${PREFIX}/share/applications/${APP_ID}.desktop entry)
# One line a call: the ";" of a line would split a CMake list.
function(expect_entry_line line)
    string(FIND "\n${entry}" "\n${line}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The desktop entry lacks the line '${line}'")
    endif()
endfunction()
expect_entry_line("Name=Hourvane v2")
expect_entry_line("Icon=${APP_ID}")
expect_entry_line("Exec=hourvane")
expect_entry_line("Categories=Utility;Calculator;")
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(element "<id>${APP_ID}</id>"
        "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
        "<project_license>MIT</project_license>" "<release version=\"2.0\"")
    string(FIND "${metainfo}" "${element}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The metainfo lacks ${element}")
    endif()
endforeach()
