# The program icon of a cross build: PNGs of the sizes a window asks for at
# scale factors 1, 1.5 and 2, drawn from the vector art on the build machine
# and carried as resources :/hourvane/icons/SIZE.png; the program shows them
# through a plain QIcon (program_icon_bitmaps.cpp).
set(HOURVANE_ICON_PIXELS 16 24 32 36 48 54 64 72 96 128 192 256 384 512)
set(icon_source ${CMAKE_CURRENT_SOURCE_DIR}/hourvane.svg)
set(icon_bitmaps)
foreach(pixels IN LISTS HOURVANE_ICON_PIXELS)
    set(bitmap ${CMAKE_CURRENT_BINARY_DIR}/icons/${pixels}.png)
    add_custom_command(OUTPUT ${bitmap}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons
        COMMAND hourvane_icon_png ${icon_source} ${pixels} ${bitmap}
        DEPENDS hourvane_icon_png ${icon_source}
        COMMENT "Drawing the ${pixels} px program icon"
        VERBATIM)
    list(APPEND icon_bitmaps ${bitmap})
endforeach()
qt_add_resources(hourvane_app hourvane_icons
    PREFIX /hourvane
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${icon_bitmaps}
)
list(JOIN HOURVANE_ICON_PIXELS "," icon_pixel_list)
target_sources(hourvane_app PRIVATE program_icon_bitmaps.cpp program_icon.h)
set_source_files_properties(program_icon_bitmaps.cpp TARGET_DIRECTORY hourvane_app PROPERTIES
    COMPILE_DEFINITIONS "HOURVANE_ICON_PIXELS=${icon_pixel_list}")
