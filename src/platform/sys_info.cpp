#include "platform/sys_info.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace hourvane {
namespace {

// "&h" and two hex digits a byte, from the last byte to the first: the
// registry stores a 32-bit number least significant byte first.
std::string HexFromLastByte(const std::string &bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "&h";
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        const auto value = static_cast<std::uint8_t>(*byte);
        text += kDigits[value >> 4];
        text += kDigits[value & 0x0F];
    }
    return text;
}

SysInfoOutcome Started(bool started) {
    return started ? SysInfoOutcome::Started : SysInfoOutcome::Unavailable;
}

} // namespace

KeyValue GetKeyValue(RegistryReader &registry, RegistryKey keyRoot, const std::string &keyName,
                     const std::string &valueName, const std::string &fallback) {
    // Read rights only: the rights to set values or create keys are refused
    // under HKEY_LOCAL_MACHINE to a user who is not an administrator.
    const std::optional<RegistryKey> key = registry.openKey(keyRoot, keyName, kKeyRead);
    if (!key) {
        return {KeyRead::NotRead, {}};
    }
    std::array<std::uint8_t, kValueBufferSize> buffer{};
    const std::optional<ValueRead> read = registry.queryValue(*key, valueName, buffer);
    // Nothing below needs the key, so it is closed on every path from here.
    registry.closeKey(*key);
    if (!read) {
        return {KeyRead::NotRead, {}};
    }
    if (read->size == 0) {
        return {KeyRead::EmptyValue, {}};
    }
    // The reader never reports more than the buffer holds; the bound keeps a
    // faulty one from reading past it.
    std::size_t taken = std::min<std::size_t>(read->size, buffer.size());
    // A string stored with its terminating NUL reads like one stored without.
    if (buffer[taken - 1] == 0) {
        --taken;
    }
    const std::string text(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(taken));
    switch (read->type) {
    case kRegString:
        return {KeyRead::Read, text};
    case kRegNumber32:
        // Dropping a last NUL byte drops a leading zero pair of digits, so the
        // text still denotes the same number.
        return {KeyRead::Read, HexFromLastByte(text)};
    default:
        return {KeyRead::Read, fallback};
    }
}

SysInfoOutcome StartSysInfo(const SysInfoServices &services) {
    const std::string path;
    const KeyValue named =
        GetKeyValue(services.registry, kLocalMachine, kMsinfoKey, kMsinfoPathValue, path);
    if (named.status == KeyRead::EmptyValue) {
        return SysInfoOutcome::Unavailable;
    }
    if (named.status == KeyRead::Read) {
        // Whether or not it starts, the second source is not tried.
        return Started(services.programs.start(named.text));
    }
    const KeyValue folder = GetKeyValue(services.registry, kLocalMachine, kToolsLocationKey,
                                        kToolsLocationValue, named.text);
    if (folder.status != KeyRead::Read) {
        return SysInfoOutcome::Unavailable;
    }
    const std::string file = folder.text + kMsinfoFile;
    if (!services.files.exists(file)) {
        return SysInfoOutcome::Unavailable;
    }
    return Started(services.programs.start(file));
}

} // namespace hourvane
