#include "platform/windows/windows_services.h"

#include <windows.h>
// shellapi.h builds on the types of windows.h.
#include <shellapi.h>

namespace hourvane {
namespace {

// The folder that holds the program's executable file, without a trailing
// backslash; empty if the system cannot tell.
std::string ExecutableFolder() {
    std::string path(MAX_PATH, '\0');
    while (true) {
        const DWORD length =
            GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        // Cut short: try again with room to spare.
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

void WindowsLinkOpener::open(const std::string &link, NativeWindow owner) {
    const std::string folder = ExecutableFolder();
    // The outcome is ignored: with no program for the link nothing happens.
    ShellExecuteA(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(owner)), "Open", link.c_str(),
                  nullptr, folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
}

} // namespace hourvane
