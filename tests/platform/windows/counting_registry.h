#pragma once

#include "platform/registry.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hourvane::testing {

// The access rights the system granted for an open key handle, as the
// system itself tells them; nothing when the handle is not open.
std::optional<std::uint32_t> GrantedAccess(RegistryKey key);

// Passes every call on to another reader (here the system's registry) and
// keeps count: the keys asked for and the rights asked, the rights the
// system granted each key opened, the keys closed, and whether the system
// really let go of each closed handle.
class CountingRegistry final : public RegistryReader {
public:
    explicit CountingRegistry(RegistryReader &inner)
        : inner_(inner) {}

    std::optional<RegistryKey> openKey(RegistryKey parent, const std::string &subKey,
                                       std::uint32_t access) override;
    std::optional<ValueRead> queryValue(RegistryKey key, const std::string &valueName,
                                        std::span<std::uint8_t> buffer) override;
    void closeKey(RegistryKey key) override;

    std::vector<std::string> keysAsked; // every key asked for, opened or not
    std::vector<std::uint32_t> accessAsked;
    std::vector<std::optional<std::uint32_t>> accessGranted; // one for each key opened
    int opened = 0;
    int closed = 0;
    int released = 0; // closed keys whose handle the system no longer knows
    int misuses = 0;  // queries or closes of keys that are not open
    std::size_t stillOpen() const { return open_.size(); }

private:
    RegistryReader &inner_;
    std::set<std::uintptr_t> open_;
};

// Success when every key was asked for with KEY_READ and granted exactly
// that, and every key opened was closed and its handle released.
::testing::AssertionResult ReadOnlyAndAllClosed(const CountingRegistry &registry);

} // namespace hourvane::testing
