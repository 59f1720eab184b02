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
// a constant of the program's whole run. `rightShape` is set for a text of
// a time's shape whose numbers make none ("25:00", "9:60", "13pm", "2400"),
// which the command line refuses where it calls another text a usage error.
struct NotATime {
    std::string_view reason;
    bool rightShape = false;

    friend bool operator==(const NotATime &, const NotATime &) = default;
};

using TimeCheck = std::variant<NotATime, TimeOfDay>;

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
