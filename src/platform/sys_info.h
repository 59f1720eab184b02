#pragma once

#include "platform/file_test.h"
#include "platform/program_starter.h"
#include "platform/registry.h"

#include <cstddef>
#include <optional>
#include <string>

namespace hourvane {

// Where the system-information tool is registered, below HKEY_LOCAL_MACHINE:
// the "PATH" value of the first key holds its command line, the "MSINFO"
// value of the second the folder that holds MSINFO32.EXE.
inline constexpr const char *kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char *kMsinfoPathValue = "PATH";
inline constexpr const char *kToolsLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char *kToolsLocationValue = "MSINFO";
inline constexpr const char *kMsinfoFile = "\\MSINFO32.EXE";

// A registry value is read into a buffer of this many bytes; longer data
// counts as absent.
inline constexpr std::size_t kValueBufferSize = 1024;

enum class KeyRead {
    Read,       // the value was read
    NotRead,    // no such key or value, or its data is too long
    EmptyValue, // the value exists with data of size 0: an error, not a miss
};

struct KeyValue {
    KeyRead status = KeyRead::NotRead;
    std::string text; // the value's data as text; empty unless read
};

// Reads the value valueName of the key keyName below keyRoot as text: a
// string as it is, without a terminating NUL; a 32-bit number as "&h" and its
// hex digits, most significant byte first. A value of another type reads as
// fallback, the text the caller held before. Every key opened is closed again.
KeyValue GetKeyValue(RegistryReader &registry, RegistryKey keyRoot, const std::string &keyName,
                     const std::string &valueName, const std::string &fallback);

// The services the search for the system-information tool uses.
struct SysInfoServices {
    RegistryReader &registry;
    ProgramStarter &programs;
    FileTest &files;
};

// Whether the tool was started, or could not be found or started; the
// window that asked says so then.
enum class SysInfoOutcome { Started, Unavailable };

// Finds the system-information tool through the registry and starts it.
SysInfoOutcome StartSysInfo(const SysInfoServices &services);

} // namespace hourvane
