#pragma once

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace hourvane::testing {

// A registry value as a test stores it below HKEY_LOCAL_MACHINE. Values are
// written by the system's own "reg add", as an installer or an administrator
// would write them, except a string without its terminating NUL: "reg add"
// and regedit imports always store the NUL, so that one is written through
// RegSetValueExA with the data's size given.
struct RegValue {
    const char *type = "REG_SZ";     // as "reg add /t" names it
    std::optional<std::string> data; // "reg add /d"; nothing stores data of size 0
    bool withoutNul = false;         // a REG_SZ of data's bytes alone
};

inline RegValue String(const std::string &text) {
    return {"REG_SZ", text};
}
inline RegValue StringWithoutNul(const std::string &text) {
    return {"REG_SZ", text, true};
}
inline RegValue Expandable(const std::string &text) {
    return {"REG_EXPAND_SZ", text};
}
inline RegValue Number(const std::string &text) {
    return {"REG_DWORD", text};
}
inline RegValue SizeZero(const char *type) {
    return {type, std::nullopt};
}

// Creates the key below HKEY_LOCAL_MACHINE (and the keys above it) with
// "reg add", without values.
::testing::AssertionResult AddKey(const std::string &key);

// Stores the value name of the key below HKEY_LOCAL_MACHINE, creating the
// key when it is missing.
::testing::AssertionResult WriteValue(const std::string &key, const std::string &name,
                                      const RegValue &value);

// Deletes the key below HKEY_LOCAL_MACHINE with everything in it, if it
// exists.
::testing::AssertionResult RemoveKey(const std::string &key);

// One argument of a command line, quoted where needed so the program's
// argument parser reads it back unchanged.
std::string QuoteArgument(const std::string &text);

// Runs the command line and waits for its end; its exit code, or nothing
// when it could not be started (GetLastError then tells why). Its output is
// discarded.
std::optional<unsigned long> RunAndWait(const std::string &commandLine);

} // namespace hourvane::testing
