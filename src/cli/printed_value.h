#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

namespace hourvane::cli {

// A value with no value: an average of no lines, the total's other texts
// when it is too large, a cell of the calendar outside the month.
struct NoValue {
    friend bool operator==(NoValue, NoValue) = default;
};

// A value a subcommand prints, its kind saying how each form writes it:
// - a text (a duration, a decimal number, a date, a name) as it is in both,
//   a string in JSON, since a double would round these exact texts;
// - a count in decimal with its sign, a number in JSON;
// - a yes/no fact as "yes" or "no", true or false in JSON;
// - no value: its line is left out of the plain form, and it is null in
//   JSON, so that a script finds the same names whatever the input.
using PrintedValue = std::variant<std::string, std::int64_t, bool, NoValue>;

// The value as the plain form writes it; none for no value.
std::optional<std::string> PlainText(const PrintedValue &value);

// The value as the JSON form writes it.
nlohmann::ordered_json JsonValue(const PrintedValue &value);

} // namespace hourvane::cli
