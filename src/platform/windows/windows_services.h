#pragma once

#include "platform/file_test.h"
#include "platform/link_opener.h"
#include "platform/program_starter.h"
#include "platform/registry.h"

namespace hourvane {

// The operating-system services over the Win32 calls, in their narrow-text
// forms so names and string data pass in the system code page. Built only
// for Windows; nothing here needs Qt.

// RegOpenKeyExA, RegQueryValueExA and RegCloseKey.
class WindowsRegistry final : public RegistryReader {
public:
    std::optional<RegistryKey> openKey(RegistryKey parent, const std::string &subKey,
                                       std::uint32_t access) override;
    std::optional<ValueRead> queryValue(RegistryKey key, const std::string &valueName,
                                        std::span<std::uint8_t> buffer) override;
    void closeKey(RegistryKey key) override;
};

// CreateProcessA with a normal window.
class WindowsProgramStarter final : public ProgramStarter {
public:
    bool start(const std::string &commandLine) override;
};

// GetFileAttributesA.
class WindowsFileTest final : public FileTest {
public:
    bool exists(const std::string &path) override;
};

// ShellExecuteA with the verb "Open", run from the folder of the program's
// executable file.
class WindowsLinkOpener final : public LinkOpener {
public:
    void open(const std::string &link, NativeWindow owner) override;
};

} // namespace hourvane
