#pragma once

#include "cli/operand.h"
#include "cli/output.h"
#include "shared/time_texts.h"

#include <optional>
#include <string>
#include <string_view>

namespace hourvane::cli {

// The texts of an H:M:S operand's three fields, held: the parser does not
// keep the argument they are read from.
struct TimeOperand {
    std::string hours;
    std::string minutes;
    std::string seconds;

    // The texts as a tool reads them, valid while this lives.
    TimeFieldTexts fields() const { return {hours, minutes, seconds}; }
};

// An H:M:S operand split at its colons into the texts of a time's three
// fields, exactly as they would be typed into them: "1:30:" and "1:30" give
// "1", "30" and an empty seconds text, "1" only the hours. Each text then
// reads as a field's text does. No result for more than two colons.
std::optional<TimeOperand> SplitTime(std::string_view operand);

// The first of a time's three texts that the number rule does not read
// whole, as the usage error names it: "1h30m" as the hours, "30m" in
// "1:30m:0" as the minutes. Nothing when each reads, or is empty.
std::optional<std::string> UnreadTimePart(const TimeOperand &time);

inline constexpr Reading<TimeOperand> kTimeReading{
    SplitTime, "more than two colons: H:M:S is hours, minutes and seconds", UnreadTimePart};

// A time's three result texts on one line, "4 16 15"; in JSON under
// "hours", "minutes" and "seconds".
Answer TimeAnswer(const ShownTime &shown);

} // namespace hourvane::cli
