/*
 * Prepares registry keys below HKEY_LOCAL_MACHINE for the tests and removes them. AddKey and most
 * WriteValue calls build a reg.exe command line with QuoteArgument and run it through RunAndWait;
 * strings without a NUL and RemoveKey go straight to the registry API. Failures come back as an
 * AssertionResult that names the command or key. The test process needs the right to write there.
 */
#include "platform/windows/registry_tool.h"

#include <vector>
#include <windows.h>

namespace hourvane::testing {
namespace {

constexpr const char *kRoot = "HKEY_LOCAL_MACHINE\\";

::testing::AssertionResult RegCommand(const std::string &arguments) {
    const std::string command = "reg.exe " + arguments;
    const std::optional<unsigned long> exitCode = RunAndWait(command);
    if (!exitCode) {
        return ::testing::AssertionFailure()
               << "could not start (error " << GetLastError() << "): " << command;
    }
    if (*exitCode != 0) {
        return ::testing::AssertionFailure() << "exit code " << *exitCode << ": " << command;
    }
    return ::testing::AssertionSuccess();
}

// Windows counts a string's NUL for a caller who left it out when the byte
// after the data given is NUL, so the data is followed by another byte.
::testing::AssertionResult SetStringWithoutNul(const std::string &key, const std::string &name,
                                               const std::string &text) {
    HKEY opened = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS) {
        return ::testing::AssertionFailure() << "cannot create " << key;
    }
    const std::string followed = text + 'x';
    // The size is that of text, not of followed: for "ab" the buffer holds "abx" and two bytes are
    // stored.
    const LONG status = RegSetValueExA(opened, name.c_str(), 0, REG_SZ,
                                       reinterpret_cast<const BYTE *>(followed.data()),
                                       static_cast<DWORD>(text.size()));
    // Closed before the status is looked at, so the failing path releases the key too.
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) {
        return ::testing::AssertionFailure() << "cannot set " << key << "\\" << name;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult AddKey(const std::string &key) {
    return RegCommand("add " + QuoteArgument(kRoot + key) + " /f");
}

::testing::AssertionResult WriteValue(const std::string &key, const std::string &name,
                                      const RegValue &value) {
    if (value.withoutNul) {
        // This path ignores value.type and stores REG_SZ; missing data counts as an empty string.
        return SetStringWithoutNul(key, name, value.data.value_or(""));
    }
    std::string arguments =
        "add " + QuoteArgument(kRoot + key) + " /v " + QuoteArgument(name) + " /t " + value.type;
    // Empty data and no data differ: an empty string still passes /d "", while nullopt leaves /d
    // out.
    if (value.data) {
        arguments += " /d " + QuoteArgument(*value.data);
    }
    // With /f an existing value is overwritten without a question, which nobody could answer as
    // the standard input is NUL.
    return RegCommand(arguments + " /f");
}

::testing::AssertionResult RemoveKey(const std::string &key) {
    // Given a sub-key, RegDeleteTreeA removes the sub-key itself too.
    const LONG status = RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());
    // A key that is already missing counts as removed, so set-up code can call this before
    // anything exists.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
        return ::testing::AssertionFailure() << "cannot remove " << key << ": error " << status;
    }
    return ::testing::AssertionSuccess();
}

std::string QuoteArgument(const std::string &text) {
    // Empty text must be quoted as "", or the argument would vanish from the command line.
    if (!text.empty() && text.find_first_of(" \t\"") == std::string::npos) {
        return text;
    }
    // Backslashes are literal except before a quote, where each one is
    // written twice, and the quote itself once more escaped.
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // In a\"b one backslash stands before the quote, so 1 * 2 + 1 = 3 are written, then the
        // quote. In C:\My Dir the backslash stands before M and is written once.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + '"';
}

std::optional<unsigned long> RunAndWait(const std::string &commandLine) {
    // TRUE makes the handle inheritable. The child gets it only because CreateProcessA is also
    // told to inherit handles.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE nothing =
        CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = nothing;
    startup.hStdError = nothing;
    // CreateProcessA takes a pointer to writable characters, so it gets a copy with its own NUL.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    // Read before CloseHandle, which may change the last error.
    const DWORD error = GetLastError();
    if (nothing != INVALID_HANDLE_VALUE) {
        CloseHandle(nothing);
    }
    if (!started) {
        // Kept for the caller's report.
        SetLastError(error);
        return std::nullopt;
    }
    // There is no time limit, so this suits only programs that end without help.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

} // namespace hourvane::testing
