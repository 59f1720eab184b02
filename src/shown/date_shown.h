#pragma once

#include "date/analyze.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace hourvane {

// What the user chooses and types in the Date window, which the program
// also puts back: by Reset, and by a refusal that corrects the date. The
// defaults are the window as it opens.
struct DateInputs {
    std::size_t dayItem = 0;              // 0 for "1"
    std::size_t monthItem = 0;            // 0 for "January"
    std::string year{};                   // the text of Year
    int lowestYear = kFirstGregorianYear; // the value of Range
    bool calendar = true;                 // DisplayCalendar checked

    friend bool operator==(const DateInputs &, const DateInputs &) = default;
};

// The month drawn in the grid, Sunday first, with its name and year above.
struct DateCalendar {
    std::array<std::string, kGridCells> cells{};
    std::string month{}; // MonthLabel
    std::string year{};  // YearLabel

    friend bool operator==(const DateCalendar &, const DateCalendar &) = default;
};

// What an analysis shows. The empty value, both lights off, is what a
// refusal and Clear leave.
struct DateResult {
    std::string weekday{};
    std::optional<Light> light{}; // the light that is on, if any
    DateCalendar calendar{};      // empty unless asked for

    friend bool operator==(const DateResult &, const DateResult &) = default;
};

// Everything the Date window shows that the program writes.
struct DateShown {
    DateInputs inputs{};
    std::string minimum{}; // the text of Minimum: the lowest year, as Range sets it
    DateResult result{};

    friend bool operator==(const DateShown &, const DateShown &) = default;
};

// The window as it opens, and as Reset puts it back.
DateShown DateAtStart();

// What Analyze reads from what is shown. The request views the year of
// `inputs`.
DateRequest RequestOf(const DateInputs &inputs);
DateRequest RequestOf(const DateInputs &&inputs) = delete;

// Range moved: its value and its digits in Minimum.
DateShown AfterRangeMove(const DateShown &now, int lowestYear);

// The grid and its headings empty: Analyze erases them before it checks the
// date, so that a refusal's box shows the window without them.
DateShown BeforeAnalysis(const DateShown &now);

// What Analyze leaves shown: the weekday, one light and, when asked for, the
// month in the grid, beside the inputs as the user left them; after a
// refusal, no result, and the inputs as the refusal corrects them.
DateShown AfterAnalysis(const DateShown &now, const DateOutcome &outcome);

// Clear: no result and Year empty; the day, month, range and check box stay.
DateShown AfterClear(const DateShown &now);

} // namespace hourvane
