#pragma once

#include "sum/colon_times.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace hourvane {

// What a plain number such as "7.5", written without a unit, stands for.
enum class PlainNumbers {
    NotCounted, // the default: such a line is not counted
    Hours,
    Minutes,
    Seconds,
};

// A line with nothing to count: empty, blanks only, or a note only (which a
// screen reader is told, so that the line is not taken for an empty one).
struct BlankLine {
    bool note = false;

    friend bool operator==(const BlankLine &, const BlankLine &) = default;
};

// A counted line: its signed duration in whole microseconds, below 10^9 hours
// in magnitude.
struct CountedEntry {
    std::int64_t microseconds = 0;

    friend bool operator==(const CountedEntry &, const CountedEntry &) = default;
};

// A line that is not counted, and why: one of not_counted_reasons.h.
struct NotCounted {
    std::string_view reason;

    friend bool operator==(const NotCounted &, const NotCounted &) = default;
};

using LineReading = std::variant<BlankLine, CountedEntry, NotCounted>;

// Reads one line of the Time Sum on its own. A carriage return ending the
// line is dropped, a '#' starts a note, and spaces and tabs at either end
// count for nothing. What is left is an optional sign ('-' subtracts) and one
// duration: h:mm or h:mm:ss ("1:30", "0:0:1.25", minutes and seconds may
// reach 60 and more), one or more terms of a number and a unit ("1h 30m",
// "2h15m", "1 hour 20 minutes", "2w 3d"; w, d, h, m, s and their words, each at
// most once), or a plain number, counted only in the unit `plain` gives it.
// Numbers are decimal digits with at most one period; a comma anywhere before
// the note refuses the line. The exact value is rounded once to whole
// microseconds, halves away from zero; 10^9 hours or more is too large.
// A line not counted for a character that shows as nothing
// (invisible_characters.h) is not counted for that character, named by its
// code; in a note it does no harm.
// A line holding U+FFFD, which the reader of a list's file puts in place of
// bytes that are no text (list_text.h), is not counted, its note too.
// Reading allocates nothing, and a reason is a constant of the program's
// whole run, so readings can be kept beside the lines. With `colon` as
// m:ss, a clock form of two parts is minutes and seconds ("3:45").
LineReading ReadSumLine(std::string_view line, PlainNumbers plain = PlainNumbers::NotCounted,
                        ColonTimes colon = ColonTimes::HoursMinutes);

} // namespace hourvane
