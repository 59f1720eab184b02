/*
 * Counts a path as existing only when its attributes can be read and name no directory.
 */
#include "platform/windows/windows_services.h"

#include <windows.h>

namespace hourvane {

bool WindowsFileTest::exists(const std::string &path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace hourvane
