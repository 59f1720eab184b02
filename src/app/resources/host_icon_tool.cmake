# In a cross build the program icon's bitmaps are still drawn on the build
# machine: Qt SVG is not built for the target, and a program built for it
# would not run here. The tool comes from a native build of this project
# (its target hourvane_icon_png), under the same target name, so the rules
# that draw the bitmaps read alike in both builds.
set(HOURVANE_HOST_ICON_TOOL "" CACHE FILEPATH
    "hourvane_icon_png of a native build, which draws the icon's bitmaps in a cross build")
if(NOT EXISTS "${HOURVANE_HOST_ICON_TOOL}")
    message(FATAL_ERROR "A cross build draws the program icon with the tool of a native build: "
        "build its target hourvane_icon_png (cmake --build build --target hourvane_icon_png) and "
        "name it with -DHOURVANE_HOST_ICON_TOOL=build/src/app/resources/hourvane_icon_png")
endif()
add_executable(hourvane_icon_png IMPORTED GLOBAL)
# It runs here as it is, not under the target's emulator.
set_target_properties(hourvane_icon_png PROPERTIES
    IMPORTED_LOCATION ${HOURVANE_HOST_ICON_TOOL}
    CROSSCOMPILING_EMULATOR "")
