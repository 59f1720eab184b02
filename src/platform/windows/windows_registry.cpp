#include "platform/windows/windows_services.h"

#include <windows.h>

namespace hourvane {
namespace {

// The root has its own handle value, which the system defines; other keys
// are the handles the system returned.
HKEY ToHandle(RegistryKey key) {
    if (key == kLocalMachine) {
        return HKEY_LOCAL_MACHINE;
    }
    return reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(key));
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
