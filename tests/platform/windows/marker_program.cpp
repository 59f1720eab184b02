// A stand-in for a program started by the tests: it proves that it ran by
// writing a marker file beside itself, named after its own file with ".ran"
// added. The marker holds, one to a line, the command line the program was
// started with, the folder it was started in, and how its starter asked its
// window to show (the SW_ number, or -1 when it did not say). It is written
// under another name first and then renamed, so a marker that exists is
// complete.
#include "platform/windows/own_path.h"

#include <fstream>
#include <string>
#include <windows.h>

namespace {

std::string CurrentFolder() {
    const DWORD size = GetCurrentDirectoryA(0, nullptr);
    std::string folder(size, '\0');
    folder.resize(GetCurrentDirectoryA(size, folder.data()));
    return folder;
}

int ShowWindowAsked() {
    STARTUPINFOA startup{};
    GetStartupInfoA(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : -1;
}

} // namespace

int main() {
    const std::string own = hourvane::testing::OwnPath();
    if (own.empty()) {
        return 1;
    }
    const std::string marker = own + ".ran";
    const std::string partial = marker + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << GetCommandLineA() << '\n' << CurrentFolder() << '\n' << ShowWindowAsked() << '\n';
        if (!out) {
            return 1;
        }
    }
    return MoveFileExA(partial.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
