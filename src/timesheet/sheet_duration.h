#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

namespace hourvane {

// Why a text is not a duration: the Time Sum's reason (not_counted_reasons.h)
// or one of the timesheet's own, a constant of the program's whole run.
struct NotADuration {
    std::string_view reason;

    friend bool operator==(const NotADuration &, const NotADuration &) = default;
};

// A duration in whole microseconds, or why the text is none.
using DurationCheck = std::variant<NotADuration, std::int64_t>;

// A duration typed into a timesheet, read as a line of the Time Sum is
// (ReadSumLine) with its colon forms always hours and minutes ("0:30" is
// half an hour), but without a note ('#' refuses it) and never as a plain
// number ("30" is refused: write "30m") but 0. An empty text, or blanks alone, is
// refused too: the callers decide what a field left empty means.

// A break or an overtime threshold: no sign ("30m", "0:30", "1h 15m",
// ".5h", "0m", and a plain "0", which is nothing in any unit); "+30m" and
// "-30m" are refused.
DurationCheck ReadUnsignedDuration(std::string_view text);

// The step of clock arithmetic: a sign first, '+' or '-', then the
// duration ("+7h45m", "-0:30"); the sign is required.
DurationCheck ReadSignedDuration(std::string_view text);

} // namespace hourvane
