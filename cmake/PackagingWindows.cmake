# The Windows packages, made by `cpack` in a Windows build tree: an installer
# (NSIS) and a portable zip, from the same install tree (src/app/windows):
# the program's folder with hourvane.exe and what it loads.
set(CPACK_GENERATOR NSIS ZIP)
# The install tree is the program's folder itself.
set(CPACK_PACKAGING_INSTALL_PREFIX "")
set(CPACK_STRIP_FILES ON)

set(HOURVANE_WINDOWS_INSTALLER_NAME hourvane-${PROJECT_VERSION}-win64-setup)
set(HOURVANE_WINDOWS_ZIP_NAME hourvane-${PROJECT_VERSION}-win64-portable)
# Each generator names its file (cmake/CPackWindowsNames.cmake.in).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackWindowsNames.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackWindowsNames.cmake.in ${CPACK_PROJECT_CONFIG_FILE} @ONLY)

# Installed for all users under Program Files (the 64-bit one), listed among
# the installed programs as "Hourvane v2" with the program's icon, with a
# Start-menu folder "Hourvane v2" holding the program's entry and the
# uninstaller's.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Hourvane v2")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Hourvane v2")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Hourvane v2")
set(CPACK_NSIS_DISPLAY_NAME "Hourvane v2")
set(CPACK_PACKAGE_EXECUTABLES hourvane "Hourvane v2")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME hourvane.exe)
set(CPACK_NSIS_MUI_ICON ${HOURVANE_ICON_FILE})
set(CPACK_NSIS_MUI_UNIICON ${HOURVANE_ICON_FILE})
set(CPACK_NSIS_MUI_FINISHPAGE_RUN hourvane.exe)
if(HOURVANE_HOMEPAGE_URL)
    set(CPACK_NSIS_URL_INFO_ABOUT ${HOURVANE_HOMEPAGE_URL})
endif()
set(CPACK_NSIS_CONTACT ${HOURVANE_FEEDBACK_ADDRESS})
# A new version replaces the one installed.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for a 64-bit program: it sees the 64-bit Program Files
# and registry as the program does (NSIS's default stub is 32-bit).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The uninstaller removes the key the installer records its folder in,
# HKLM\Software\VENDOR\Hourvane v2, and then the vendor's key above it when
# nothing else is in it: CPack's own uninstaller leaves that key behind,
# empty. (Its removal of the program's key comes after these commands and
# finds the key gone.) The value passes through CPack's configuration file
# unescaped: four backslashes make one in the NSIS script, and its strings
# are quoted with single quotes.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'")

# Settings > Apps shows a program's size from its uninstall entry's
# EstimatedSize, in KiB, which CPack leaves unwritten: the size of the files
# in the program's folder once they are all in place, the uninstaller among
# them, written beside the entry's other values. As above, "\\\\" makes one
# backslash in the script and "\\\${" makes "${".
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "!include FileFunc.nsh
  \\\${GetSize} '$INSTDIR' '/S=0K' $0 $1 $2
  WriteRegDWORD SHCTX 'Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}' 'EstimatedSize' $0")
