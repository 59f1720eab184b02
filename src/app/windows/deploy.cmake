# What hourvane.exe loads, installed beside it so the install tree is the
# program as a Windows user gets it: the Qt DLLs, the compiler's runtime DLLs
# (which Qt for Windows keeps in the same folder as its own), the platform
# plug-in that opens its windows and the style that draws its controls as
# Windows does. Nothing else: the icon bitmaps are read by Qt's own PNG
# reader, so no image plug-in is needed.
install(TARGETS hourvane RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
foreach(library IN LISTS qt_libraries)
    install(FILES $<TARGET_FILE:${library}> DESTINATION .)
endforeach()

# MinGW's runtime, for a Qt built with MinGW; a Qt built with MSVC has none.
get_target_property(qt_core_dll Qt6::Core LOCATION)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
set(HOURVANE_RUNTIME_DLLS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
foreach(dll IN LISTS HOURVANE_RUNTIME_DLLS)
    if(EXISTS ${qt_bin}/${dll})
        install(FILES ${qt_bin}/${dll} DESTINATION .)
    endif()
endforeach()

install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
