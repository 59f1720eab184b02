#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hourvane {

// The system-information programs looked for where Windows' MSINFO32 is
// missing, in order of preference: hardware and system profilers first
// (HardInfo 2 and HardInfo, KDE's Info Center, CPU-X), then the desktops'
// system monitors (GNOME, MATE), which show at least the system's resources.
inline constexpr std::string_view kSystemInfoPrograms[] = {
    "hardinfo2", "hardinfo", "kinfocenter", "cpu-x", "gnome-system-monitor", "mate-system-monitor",
};

// The full path of the first program of the list above found in a folder of
// searchPath (folders separated by ':', as in the PATH variable), or nothing.
// Empty entries are passed over rather than taken for the current folder, so
// nothing is started from wherever the program happens to run.
std::optional<std::string> FindSystemInfoProgram(std::string_view searchPath);

// The command line that starts the program at path, quoted where the path
// holds a blank or a quote (a literal quote written three times), as the
// starter splits command lines.
std::string CommandLineFor(const std::string &path);

} // namespace hourvane
