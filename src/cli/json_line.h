#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace hourvane::cli {

// A JSON value on one line, written as people write it by hand: ", "
// between items and ": " after a name, {"hours": "4", "minutes": "16"}.
// Bytes that are not UTF-8 (an argument can hold any) become U+FFFD, so
// that the line is always valid JSON.
std::string JsonLine(const nlohmann::ordered_json &value);

} // namespace hourvane::cli
