#pragma once

#include "date/civil_date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hourvane {

// The forms a person types a date in, wherever a date is typed: the Date
// Calculation's fields and the command line's DATE operands. Whatever form
// it is typed in, a date is shown and printed as YYYY-MM-DD.

// A day named by how far it lies from today: "yesterday" is -1, "today" 0,
// "tomorrow" 1.
struct DaysFromToday {
    int days = 0;

    friend bool operator==(const DaysFromToday &, const DaysFromToday &) = default;
};

// What a text of a date's form names before today is known: a date, or why
// its numbers make none, or a day counted from today.
using DateForm = std::variant<DateCheck, DaysFromToday>;

// The most characters a date form has: "September 30, 2024". Blanks around
// it are not counted, as they are dropped before it is read.
inline constexpr std::size_t kLongestDateForm = 18;

// Reads a date in one of the forms people type, the blanks (spaces and
// tabs) at either end dropped first:
// - the year first, four digits, then the month and the day of one or two
//   digits each, all apart by hyphens or all by slashes: "2024-03-01",
//   "2024-3-1", "2024/03/01", "2024/3/1";
// - the day, the month's English name or its first three letters, and the
//   year of four digits, one space apart: "1 March 2024", "1 mar 2024";
// - the month's name first, the day, an optional comma and the year:
//   "March 1, 2024", "MAR 1 2024";
// - "today", "yesterday" or "tomorrow".
// Names are read in any case. Another text gives no outcome; a form whose
// numbers make no date served gives MakeDate's refusal ("2023-02-29",
// "31 April 2024", "1 March 0000").
std::optional<DateForm> ReadDateForm(std::string_view text);

// For a text that gives two numbers of one or two digits before a year of
// four, apart by slashes or hyphens as in "3/1/2024", which countries read
// in either order: to write the year first, as the date reads with the
// first number for the month, and, when the other order makes another date,
// what each order makes: "Write the year first, as 2024-03-01: 3/1/2024 is
// 1 March in some countries and 3 January in others". No outcome for any
// other text, or when neither order makes a date.
std::optional<std::string> YearFirstHint(std::string_view text);

// The date a form names on `today`, or why there is none: a day from today
// before 1 January 1 or after 31 December 3000 is refused as a shift past
// them is.
DateCheck DateOnDay(const DateForm &form, Date today);

// A date as a person types it, on `today`: the date, or why the text is
// none (MakeDate's refusal, a shift's, YearFirstHint's hint, or how to
// write a date, for an empty text too).
using TypedDateCheck = std::variant<std::string, Date>;
TypedDateCheck ReadTypedDate(std::string_view text, Date today);

} // namespace hourvane
