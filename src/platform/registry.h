#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace hourvane {

// A registry key handle as the system hands it out. The predefined roots have
// fixed values; keys opened below them get theirs from openKey.
enum class RegistryKey : std::uintptr_t {};

inline constexpr RegistryKey kLocalMachine{0x80000002}; // HKEY_LOCAL_MACHINE

// Access rights a key is opened with. Reading needs only KEY_READ: querying
// values, listing sub-keys and being told of changes.
inline constexpr std::uint32_t kKeyRead = 0x20019;

// Value types, as the registry stores them.
inline constexpr std::uint32_t kRegString = 1;       // REG_SZ
inline constexpr std::uint32_t kRegExpandString = 2; // REG_EXPAND_SZ
inline constexpr std::uint32_t kRegBinary = 3;       // REG_BINARY
inline constexpr std::uint32_t kRegNumber32 = 4;     // REG_DWORD, least significant byte first

// What a successful query tells: the value's type and the size of its data in
// bytes.
struct ValueRead {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
};

// Read access to the registry, in the shape of the three system calls that
// open a key, query one of its values and close the key again. Names and
// string data are narrow text in the system code page.
class RegistryReader {
public:
    virtual ~RegistryReader() = default;

    // Opens subKey below parent with the access rights asked for; nothing when
    // the key does not exist or the rights are refused. Every key opened must
    // be closed with closeKey.
    virtual std::optional<RegistryKey> openKey(RegistryKey parent, const std::string &subKey,
                                               std::uint32_t access) = 0;

    // Copies the data of the value valueName into buffer; nothing when the
    // value does not exist or its data does not fit the buffer.
    virtual std::optional<ValueRead> queryValue(RegistryKey key, const std::string &valueName,
                                                std::span<std::uint8_t> buffer) = 0;

    virtual void closeKey(RegistryKey key) = 0;
};

} // namespace hourvane
