#include "app/platform/windows_services.h"

#include <windows.h>

namespace hourvane {
namespace {

// The predefined roots are small negative numbers as handles
// (HKEY_LOCAL_MACHINE is 0x80000002 widened with its sign); other keys are the
// handles the system returned.
HKEY ToHandle(RegistryKey key) {
    const auto value = static_cast<std::uintptr_t>(key);
    if (value >= 0x80000000u && value <= 0x800000FFu) {
        const auto root = static_cast<LONG>(static_cast<std::uint32_t>(value));
        return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(root));
    }
    return reinterpret_cast<HKEY>(value);
}

} // namespace

std::optional<RegistryKey> WindowsRegistry::openKey(RegistryKey parent, const std::string &subKey,
                                                    std::uint32_t access) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(ToHandle(parent), subKey.c_str(), 0, access, &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return RegistryKey{reinterpret_cast<std::uintptr_t>(opened)};
}

std::optional<ValueRead> WindowsRegistry::queryValue(RegistryKey key, const std::string &valueName,
                                                     std::span<std::uint8_t> buffer) {
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size());
    // Data longer than the buffer fails with ERROR_MORE_DATA.
    if (RegQueryValueExA(ToHandle(key), valueName.c_str(), nullptr, &type, buffer.data(), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return ValueRead{type, size};
}

void WindowsRegistry::closeKey(RegistryKey key) {
    RegCloseKey(ToHandle(key));
}

} // namespace hourvane
