/*
 * Looks for a runnable program along a colon-separated search path and turns its location into a
 * command line, quoted where needed.
 */
#include "platform/stand_in/system_info_programs.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace hourvane {
namespace {

bool IsProgram(const std::filesystem::path &candidate) {
    std::error_code error;
    // Folders usually carry execute permission too, so the access test alone would accept them.
    return std::filesystem::is_regular_file(candidate, error) &&
           ::access(candidate.c_str(), X_OK) == 0;
}

// The pieces are views into searchPath's text, which must outlive them.
std::vector<std::string_view> Folders(std::string_view searchPath) {
    std::vector<std::string_view> folders;
    while (true) {
        const std::size_t colon = searchPath.find(':');
        const std::string_view folder = searchPath.substr(0, colon);
        // Empty entries, as in "/bin::/usr/bin", are skipped rather than taken as the current
        // folder.
        if (!folder.empty()) {
            folders.push_back(folder);
        }
        if (colon == std::string_view::npos) {
            return folders;
        }
        searchPath.remove_prefix(colon + 1);
    }
}

} // namespace

std::optional<std::string> FindSystemInfoProgram(std::string_view searchPath) {
    const std::vector<std::string_view> folders = Folders(searchPath);
    // Program order outranks folder order: the first name in the last folder beats the second name
    // in the first folder.
    for (const std::string_view program : kSystemInfoPrograms) {
        for (const std::string_view folder : folders) {
            const std::filesystem::path candidate = std::filesystem::path(folder) / program;
            if (IsProgram(candidate)) {
                return candidate.string();
            }
        }
    }
    return std::nullopt;
}

std::string CommandLineFor(const std::string &path) {
    if (path.find_first_of(" \t\"") == std::string::npos) {
        return path;
    }
    std::string quoted = "\"";
    for (const char c : path) {
        // A quote inside the path is tripled: a "b becomes "a """b".
        quoted += c == '"' ? std::string("\"\"\"") : std::string(1, c);
    }
    return quoted + '"';
}

} // namespace hourvane
