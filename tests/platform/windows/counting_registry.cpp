/*
 * Wraps a RegistryReader so a test can check how the code under test treats its keys. openKey
 * notes each request and puts the handle value into open_; closeKey takes it out again, and a
 * query or close of a value not in the set counts as a misuse. GrantedAccess asks the system about
 * a handle, both for the rights it carries and for whether it still exists. ReadOnlyAndAllClosed
 * judges the totals, so call it after the code under test has finished.
 */
#include "platform/windows/counting_registry.h"

#include <windows.h>
#include <winternl.h>

namespace hourvane::testing {

std::optional<std::uint32_t> GrantedAccess(RegistryKey key) {
    PUBLIC_OBJECT_BASIC_INFORMATION information{};
    ULONG length = 0;
    const NTSTATUS status =
        NtQueryObject(reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(key)),
                      ObjectBasicInformation, &information, sizeof information, &length);
    if (!NT_SUCCESS(status)) {
        return std::nullopt;
    }
    return information.GrantedAccess;
}

std::optional<RegistryKey> CountingRegistry::openKey(RegistryKey parent, const std::string &subKey,
                                                     std::uint32_t access) {
    // Noted before the call, so a failed open is recorded too. The two lists grow together, and
    // ReadOnlyAndAllClosed pairs them by index.
    keysAsked.push_back(subKey);
    accessAsked.push_back(access);
    const std::optional<RegistryKey> key = inner_.openKey(parent, subKey, access);
    if (key) {
        ++opened;
        open_.insert(static_cast<std::uintptr_t>(*key));
        accessGranted.push_back(GrantedAccess(*key));
    }
    return key;
}

std::optional<ValueRead> CountingRegistry::queryValue(RegistryKey key, const std::string &valueName,
                                                      std::span<std::uint8_t> buffer) {
    // A misuse is only counted here; the query still goes on, so the caller sees the inner
    // reader's own answer.
    if (!open_.contains(static_cast<std::uintptr_t>(key))) {
        ++misuses;
    }
    return inner_.queryValue(key, valueName, buffer);
}

void CountingRegistry::closeKey(RegistryKey key) {
    // Zero erased means the key was never opened here or is already closed. Such a close isn't
    // passed on, because the system may have given the same value to another handle.
    if (open_.erase(static_cast<std::uintptr_t>(key)) == 0) {
        ++misuses;
        return;
    }
    ++closed;
    inner_.closeKey(key);
    // Asked at once, before anything else could get the same handle value.
    if (!GrantedAccess(key)) {
        ++released;
    }
}

::testing::AssertionResult ReadOnlyAndAllClosed(const CountingRegistry &registry) {
    for (std::size_t i = 0; i < registry.accessAsked.size(); ++i) {
        if (registry.accessAsked[i] != kKeyRead) {
            return ::testing::AssertionFailure()
                   << registry.keysAsked[i] << " asked with rights 0x" << std::hex
                   << registry.accessAsked[i] << ", not KEY_READ (0x20019)";
        }
    }
    for (const std::optional<std::uint32_t> granted : registry.accessGranted) {
        // An empty optional is unequal to kKeyRead, so a key whose rights could not be read fails
        // as well, reported as 0x0.
        if (granted != kKeyRead) {
            return ::testing::AssertionFailure()
                   << "a key was granted rights 0x" << std::hex << granted.value_or(0)
                   << ", not KEY_READ (0x20019)";
        }
    }
    if (registry.closed != registry.opened || registry.released != registry.opened ||
        registry.stillOpen() != 0 || registry.misuses != 0) {
        return ::testing::AssertionFailure()
               << registry.opened << " keys opened, " << registry.closed << " closed, "
               << registry.released << " released by the system, " << registry.stillOpen()
               << " still open, " << registry.misuses << " misuses";
    }
    return ::testing::AssertionSuccess();
}

} // namespace hourvane::testing
