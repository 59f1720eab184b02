#pragma once

#include "cli/operand.h"

#include <optional>
#include <string>
#include <string_view>

namespace hourvane::cli {

// A part of an operand that a tool reads as a field's number: what a usage
// error calls it and how it is written, so that every such error says
// "\"TEXT\" is not WHAT: write HOW".
struct NumberPart {
    std::string_view what;
    std::string_view how;
    bool wholeValue = false; // a fraction is not meant, as in a year
};

inline constexpr std::string_view kWriteTime = "hours:minutes:seconds, as 1:30:0";
inline constexpr NumberPart kHoursPart{.what = "a number of hours", .how = kWriteTime};
inline constexpr NumberPart kMinutesPart{.what = "a number of minutes", .how = kWriteTime};
inline constexpr NumberPart kSecondsPart{.what = "a number of seconds", .how = kWriteTime};
inline constexpr NumberPart kDecimalPart{.what = "a number", .how = "a decimal number, as 1.5"};
inline constexpr NumberPart kYearPart{
    .what = "a year", .how = "a whole number, as 2000", .wholeValue = true};

// Why a part's text does not read, as the usage error says it, or nothing
// when it reads. A window shows what was typed beside what it read; a
// script sees only the result, so a part is taken only when the number rule
// reads all of it (ReadsWhole: "1.5", " +2", "&H10", not "1h30m", "1,5" or
// "1 2"); so is an empty part, or one of blanks alone, which the tool reads
// as the window reads an empty field.
std::optional<std::string> UnreadPart(std::string_view text, const NumberPart &part);

// The text of an operand that is one field's text, kept as typed: the tool
// reads it as the window reads the field, and a window that shows it (the
// calendar's year) shows it as typed.
std::optional<std::string> FieldTextOf(std::string_view text);

// UnreadPart of a decimal number's text and of a year's.
std::optional<std::string> UnreadDecimal(const std::string &text);
std::optional<std::string> UnreadYear(const std::string &text);

// A CONSTANT or a converter's TEXT, and weekday's YEAR, whose range is the
// tool's to refuse.
inline constexpr Reading<std::string> kDecimalReading{FieldTextOf, "", UnreadDecimal};
inline constexpr Reading<std::string> kYearReading{FieldTextOf, "", UnreadYear};

} // namespace hourvane::cli
