/*
 * Answers registry reads from a map of open handles. Opening the key searches for a program and
 * keeps its command line under a new handle; queries copy that stored text, and closing drops it.
 * A query therefore gives what was found at opening, even if the program has gone since.
 */
#include "platform/stand_in/stand_in_registry.h"

#include "platform/stand_in/system_info_programs.h"
#include "platform/sys_info.h"

#include <algorithm>
#include <cctype>

namespace hourvane {
namespace {

// Registry names are compared without regard to case.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

StandInRegistry::StandInRegistry(std::string_view searchPath)
    : searchPath_(searchPath) {}

std::optional<RegistryKey> StandInRegistry::openKey(RegistryKey parent, const std::string &subKey,
                                                    std::uint32_t access) {
    // Any bit outside kKeyRead asks for more than reading: 0x20006 leaves 0x6 and is refused,
    // while 0 passes.
    const bool readOnly = (access & ~kKeyRead) == 0;
    if (parent != kLocalMachine || !SameName(subKey, kMsinfoKey) || !readOnly) {
        return std::nullopt;
    }
    const std::optional<std::string> program = FindSystemInfoProgram(searchPath_);
    if (!program) {
        return std::nullopt;
    }
    // Handles count up and are not handed out again after closing, so a stale one does not reach a
    // key opened later.
    const std::uintptr_t handle = nextHandle_++;
    open_.emplace(handle, CommandLineFor(*program));
    return RegistryKey{handle};
}

std::optional<ValueRead> StandInRegistry::queryValue(RegistryKey key, const std::string &valueName,
                                                     std::span<std::uint8_t> buffer) {
    const auto found = open_.find(static_cast<std::uintptr_t>(key));
    if (found == open_.end() || !SameName(valueName, kMsinfoPathValue)) {
        return std::nullopt;
    }
    const std::string &commandLine = found->second;
    // Stored as a string with its terminating NUL, as Windows stores one.
    const std::size_t size = commandLine.size() + 1;
    // The size counts the NUL, so 16 characters need 17 bytes; testing before the copy leaves a
    // short buffer untouched.
    if (size > buffer.size()) {
        return std::nullopt;
    }
    const auto end = std::copy(commandLine.begin(), commandLine.end(), buffer.begin());
    *end = 0;
    return ValueRead{kRegString, static_cast<std::uint32_t>(size)};
}

void StandInRegistry::closeKey(RegistryKey key) {
    open_.erase(static_cast<std::uintptr_t>(key));
}

} // namespace hourvane
