# A window test's environment as Wine must be given it. Wine keeps variables
# named QT_... from Windows programs (they would be the host Qt's) and hands
# WINEQT_... over as QT_...; paths are Windows paths, the host's root being
# drive Z:. Qt's offscreen platform on Windows knows no fonts but those of
# the folder QT_QPA_FONTDIR names: the Liberation faces the layout is
# measured in, as on Linux. QtTest prints nothing in a program without a
# console unless its messages are sent to standard error. The tests find the
# Qt DLLs through WINEPATH, Wine's PATH, and with them Qt's plug-ins.
set(HOURVANE_WINE_FONT_DIR /usr/share/fonts/truetype/liberation2 CACHE PATH
    "Fonts of the offscreen platform under Wine: the Liberation faces (Debian's fonts-liberation2)")

function(hourvane_wine_environment variable)
    set(translated)
    foreach(entry IN LISTS ${variable})
        if(entry MATCHES "^QT_")
            set(entry WINE${entry})
        elseif(entry MATCHES "^(HOURVANE_SCREENSHOT_DIR)=(/.*)$")
            set(entry "${CMAKE_MATCH_1}=Z:${CMAKE_MATCH_2}")
        endif()
        list(APPEND translated ${entry})
    endforeach()
    get_target_property(qt_core_dll Qt6::Core LOCATION)
    get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
    list(APPEND translated WINEQT_QPA_FONTDIR=Z:${HOURVANE_WINE_FONT_DIR}
        WINEQT_FORCE_STDERR_LOGGING=1 WINEPATH=Z:${qt_bin})
    set(${variable} "${translated}" PARENT_SCOPE)
endfunction()
