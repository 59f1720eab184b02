#pragma once

#include "date/civil_date.h"
#include "date/date_shift.h"

#include <string>
#include <string_view>

namespace hourvane {

// A period as the user picks and types it: the direction, and each part as
// typed, which the core reads.
struct TypedPeriod {
    Direction direction = Direction::Later;
    std::string years = "0"; // "12", or whatever else is typed
    std::string months = "0";
    std::string weeks = "0";
    std::string days = "0";

    friend bool operator==(const TypedPeriod &, const TypedPeriod &) = default;
};

// What the user picks and types in the Date Calculation window: the dates
// and the period's parts as typed, which the core reads.
struct DateCalculationInputs {
    std::string from{}; // "2024-02-29", "1 Mar 2024", "today", or whatever else is typed
    std::string to{};
    bool countEndDate = false;
    // Added to the From date or taken from it.
    TypedPeriod period{};

    friend bool operator==(const DateCalculationInputs &, const DateCalculationInputs &) = default;
};

// How far apart the two dates are.
struct BetweenShown {
    std::string difference{}; // "1 year, 2 months, 3 days"
    std::string totalDays{};
    std::string weeksAndDays{}; // "51 weeks, 2 days"
    std::string workingDays{};

    friend bool operator==(const BetweenShown &, const BetweenShown &) = default;
};

// The date the period reaches from the From date. A refused period leaves
// the date and weekday empty, and its message stands in the note.
struct PeriodShown {
    std::string date{}; // "2024-02-29"
    std::string weekday{};
    std::string note{};

    friend bool operator==(const PeriodShown &, const PeriodShown &) = default;
};

// Everything the Date Calculation window shows.
struct DateCalculationShown {
    DateCalculationInputs inputs{};
    // Why the From date's or the To date's text is no date, beside its
    // field; empty while it is one.
    std::string fromNote{};
    std::string toNote{};
    BetweenShown between{};
    PeriodShown period{};
    std::string aboutFrom{}; // the From date's facts, in one line

    friend bool operator==(const DateCalculationShown &, const DateCalculationShown &) = default;
};

// The note beside a date that the years and months took to the last day of
// a month shorter than the From date's day.
inline constexpr const char *kMovedToMonthEnd = "Moved to the last day of a shorter month";

// What names a part of the period in the note, as its caption in the window
// does, before why its text is no part.
inline constexpr const char *kYearsLabel = "Years: ";
inline constexpr const char *kMonthsLabel = "Months: ";
inline constexpr const char *kWeeksLabel = "Weeks: ";
inline constexpr const char *kDaysLabel = "Days: ";

// What the window shows for those inputs, the dates typed as words
// ("today", "tomorrow") counted from `today`; every result follows from
// them.
DateCalculationShown ShownFor(const DateCalculationInputs &inputs, Date today);

// The window as it opens: both dates on `today`, no period.
DateCalculationShown DateCalculationAtStart(Date today);

// A date field's text once the user has finished with it (left it or
// pressed Enter): the date it reads as on `today`, written YYYY-MM-DD
// ("1 Mar 2024" and "2024/3/1" are "2024-03-01"), or the text as typed
// when it is no date, so that the user can mend it.
std::string DateTextOnLeaving(std::string_view typed, Date today);

} // namespace hourvane
