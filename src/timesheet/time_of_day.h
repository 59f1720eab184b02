#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <variant>

namespace hourvane {

inline constexpr std::int32_t kSecondsPerDay = 86'400;

// A clock's reading in whole seconds from midnight: 0 to 86,399, or 86,400
// for the end of the day ("24:00"), which may only end a row of a timesheet.
struct TimeOfDay {
    std::int32_t seconds = 0; // [0, 86400]

    constexpr bool isEndOfDay() const { return seconds == kSecondsPerDay; }

    friend constexpr auto operator<=>(const TimeOfDay &, const TimeOfDay &) = default;
};

inline constexpr TimeOfDay kEndOfDay{kSecondsPerDay};

// Why a text is not a time of day: one short line naming what is wrong
// ("hour past 23", "minutes need two digits", "12-hour clock goes to 12"),
// one of timesheet_reasons.h, a constant of the program's whole run.
// `rightShape` is set when the text is written in one of the forms below,
// each part with its count of digits, but a number is out of its range:
// "25:00", "24:30", "9:60", "9:00:60", "13pm", "0am", "2400", "2460". A
// part of another count of digits ("9:5", "123:00", "0930pm"), a fraction
// ("9:00:00.5"), an hour alone ("9") or any other text ("abc", "9h") is of
// another shape. The command line refuses a time of the right shape and
// calls another text a usage error.
struct NotATime {
    std::string_view reason;
    bool rightShape = false;

    friend bool operator==(const NotATime &, const NotATime &) = default;
};

using TimeCheck = std::variant<NotATime, TimeOfDay>;

// Whether a word names a half of the day, as a 12-hour time ends with:
// "am", "pm", "a", "p", "a.m." or "p.m.", in any case. A row's reader joins
// such a word standing alone to the field before it ("9 am").
bool IsHalfOfDayWord(std::string_view word);

// Reads a time of day, the blanks (spaces and tabs) at either end dropped
// first:
// - 24-hour "H:MM" or "H:MM:SS", H of one or two digits from 0 to 23, MM
//   and SS of two digits from 00 to 59; "24:00" and "24:00:00" give
//   kEndOfDay;
// - 12-hour "H", "H:MM" or "H:MM:SS", H from 1 to 12 (a leading zero
//   allowed, "09:30 AM"), then optional blanks and "am", "pm", "a", "p",
//   "a.m." or "p.m." in any case: "9am", "9:15 PM", "12 am" is 00:00,
//   "12 pm" is 12:00, "12:30 a.m." is 00:30;
// - four digits "HHMM", HH from 00 to 23 and MM from 00 to 59 ("0930",
//   "2215"; "2400" is refused: 24:00 is written with its colon).
// Seconds are whole: "9:00:00.5" is refused. Allocates nothing.
TimeCheck ReadTimeOfDay(std::string_view text);

} // namespace hourvane
