#pragma once

#include "app/platform/registry.h"

#include <map>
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

// Stands in for the registry where there is none: the only value in it is
// "PATH" of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO, the
// command line of the first system-information program found on the search
// path, and only while one is found. The search is made each time the key is
// opened, so a program installed meanwhile is found. Like Windows for a user
// who is not an administrator, it grants only read rights below
// HKEY_LOCAL_MACHINE.
class StandInRegistry final : public RegistryReader {
public:
    explicit StandInRegistry(std::string_view searchPath);

    std::optional<RegistryKey> openKey(RegistryKey parent, const std::string &subKey,
                                       std::uint32_t access) override;
    std::optional<ValueRead> queryValue(RegistryKey key, const std::string &valueName,
                                        std::span<std::uint8_t> buffer) override;
    void closeKey(RegistryKey key) override;

private:
    std::string searchPath_;
    // The open keys, each with the "PATH" value it found.
    std::map<std::uintptr_t, std::string> open_;
    std::uintptr_t nextHandle_ = 1;
};

} // namespace hourvane
