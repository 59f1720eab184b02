#pragma once

#include "date/civil_days.h"
#include "shared/refusal.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace hourvane {

// The items of the Day list, "1" to "31", in the order the list shows them.
// Each is the plain digits of a small whole number, so every way of reading
// it (strictly, as a leading number, rounded to a 16-bit integer) gives
// exactly its position plus one; Analyze works with that number.
inline constexpr std::array<std::string_view, 31> kDayItems{
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};

// From this year on a result is factual, before it theoretical.
inline constexpr int kFirstGregorianYear = 1583;
// The years the engine serves run from the Range value to kLastServedYear;
// the Range value goes from year 1 to the year before that last one.
inline constexpr int kLowestAllowedYearLeast = 1;
inline constexpr int kLowestAllowedYearMost = kLastServedYear - 1;

// The calendar grid: seven columns, Sunday first, in rows of a week.
inline constexpr std::size_t kGridCells = 37;

// What Analyze reads from the Date window. Day and Month are choice-only
// lists, so they are given by the position of the chosen item.
struct DateRequest {
    std::size_t dayItem = 0;              // 0 for "1" to 30 for "31"
    std::size_t monthItem = 0;            // 0 for "January" to 11 for "December"
    std::string_view year;                // the text of Year as typed
    int lowestYear = kFirstGregorianYear; // the value of Range
    bool calendar = true;                 // DisplayCalendar checked
};

// What a refused date puts back besides what every refusal empties (the
// grid, its headings, the weekday and both lights), once the box has closed.
struct DateReset {
    bool day = false;   // Day back to "1"
    bool month = false; // Month back to "January"
    bool year = false;  // Year emptied

    friend bool operator==(const DateReset &, const DateReset &) = default;
};

// A refused date: its message, always one that clears, and what it resets.
struct RefusedDate {
    Refusal refusal;
    DateReset reset;

    friend bool operator==(const RefusedDate &, const RefusedDate &) = default;
};

enum class Light { Theoretical, Factual };

// A date analysed: the weekday, the light to switch on (the other one off),
// and with the calendar asked for, the month's grid and its headings. Without
// the calendar every text of the grid and headings is empty.
struct DateAnalysis {
    std::string_view weekday;
    Light light = Light::Factual;
    std::array<std::string, kGridCells> display;
    std::string monthLabel;
    std::string yearLabel;

    friend bool operator==(const DateAnalysis &, const DateAnalysis &) = default;
};

using DateOutcome = std::variant<RefusedDate, DateAnalysis>;

// The one action of the Date window. The year is checked against the range
// first, then the day against the month, and only a date that exists is
// analysed. Positions outside the lists are a programming error
// (std::out_of_range).
DateOutcome Analyze(const DateRequest &request);

// The text of Minimum for a value of Range: the value's digits. (Written,
// read back and written again, a whole number gives the same digits, so it
// is written once.)
std::string MinimumText(int rangeValue);

} // namespace hourvane
