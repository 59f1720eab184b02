#include "platform/windows/windows_services.h"

#include <vector>
#include <windows.h>

namespace hourvane {

bool WindowsProgramStarter::start(const std::string &commandLine) {
    // CreateProcessA may write into the command line, so it gets a copy. With
    // no application name given, the system finds the program as the command
    // line's first word, even an unquoted path with blanks in it.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    // The started program is not watched.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace hourvane
