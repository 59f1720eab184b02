#pragma once

#include <string>
#include <windows.h>

namespace hourvane::testing {

// The full path of the running program's executable file.
inline std::string OwnPath() {
    // The longest path Windows can give.
    std::string path(32768, '\0');
    path.resize(GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

} // namespace hourvane::testing
