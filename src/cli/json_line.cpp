/*
 * Turns a JSON value into one line by walking it recursively and appending to a single string.
 * Objects and arrays get their punctuation here, while scalars are left to the library's own dump.
 */
#include "cli/json_line.h"

namespace hourvane::cli {
namespace {

void Write(const nlohmann::ordered_json &value, std::string &line) {
    if (value.is_object()) {
        line += '{';
        const char *separator = "";
        for (const auto &[name, item] : value.items()) {
            line += separator;
            // The name passes through the scalar branch, which quotes and escapes it.
            Write(nlohmann::ordered_json(name), line);
            line += ": ";
            Write(item, line);
            separator = ", ";
        }
        line += '}';
    } else if (value.is_array()) {
        line += '[';
        const char *separator = "";
        for (const auto &item : value) {
            line += separator;
            Write(item, line);
            separator = ", ";
        }
        line += ']';
    } else {
        // The replace handler matters: the default one throws on invalid UTF-8.
        line += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
}

} // namespace

std::string JsonLine(const nlohmann::ordered_json &value) {
    std::string line;
    Write(value, line);
    return line;
}

} // namespace hourvane::cli
