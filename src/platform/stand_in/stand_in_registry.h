#pragma once

#include "platform/registry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hourvane {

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
