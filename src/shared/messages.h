#pragma once

#include <string_view>

namespace hourvane {

// Every message a tool shows for a refused input, and the titles of their
// boxes. Two tools that refuse for the same reason say the same words.

inline constexpr std::string_view kReminderTitle = "Reminder";
// The one refusal that corrects the user rather than reminding them.
inline constexpr std::string_view kCorrectionTitle = "Correction";

// Time sets and the fraction tools.
inline constexpr std::string_view kNoFractionsThere = "No Fractions There. Use Converter.";
inline constexpr std::string_view kNoFractionsHere = "No Fractions Here";
inline constexpr std::string_view kNoNegativeValues = "No Negative Values";
inline constexpr std::string_view kInExcessOf999Hours = "In Excess Of 999 Hours";
inline constexpr std::string_view kValueTooLarge = "Value Too Large";
inline constexpr std::string_view kNegativeResult = "That Would Yield A Negative Value";
inline constexpr std::string_view kDivideByZero = "You Cannot Divide By Zero";
inline constexpr std::string_view kSelectHoursOrMinutes = "Select Hours Or Minutes";
inline constexpr std::string_view kSelectHoursMinutesOrSeconds =
    "Select Hours Or Minutes Or Seconds";

// Dates.
inline constexpr std::string_view kYearOutsideRange =
    "You May Only Enter A Year Within The Specified Range";
inline constexpr std::string_view kNotALeapYear = "Sorry, That Is Not A Leap Year";
inline constexpr std::string_view kFebruaryTooLong = "Sorry, But February Has At Most 29 Days";
inline constexpr std::string_view kMonthOfThirtyDays = "Sorry, But That Month Has Only 30 Days";

// Date calculation: numbers that make no date, or none of the years served.
// A day beyond its month is refused with the month's length: the two above
// say it for the months of 30 days and for February of a leap year.
inline constexpr std::string_view kYearFrom1To3000 = "Sorry, But The Year Must Be From 1 To 3000";
inline constexpr std::string_view kMonthFrom1To12 = "Sorry, But The Month Must Be From 1 To 12";
inline constexpr std::string_view kDayFromThe1st = "Sorry, But The Days Of A Month Start At 1";
inline constexpr std::string_view kMonthOf31Days = "Sorry, But That Month Has Only 31 Days";
inline constexpr std::string_view kFebruaryOf28Days =
    "Sorry, But February Has Only 28 Days In That Year";
// A typed date of another shape than the one dates are written in.
inline constexpr std::string_view kTypeADateAsIso = "Type A Date As YYYY-MM-DD";
// A part of a period typed as no whole number from 0 to 99,999 ("1.5",
// "-5", "100000"), said after the part's name as a date's shape is.
inline constexpr std::string_view kTypeAPeriodPart =
    "Each Part Of A Period Must Be From 0 To 99,999";
// A period, or a date it would reach, outside what is served.
inline constexpr std::string_view kPeriodPartFrom0To99999 =
    "Sorry, But Each Part Of A Period Must Be From 0 To 99,999";
inline constexpr std::string_view kAfterTheLastDate =
    "Sorry, But That Would Be After 31 December 3000";
inline constexpr std::string_view kBeforeTheFirstDate =
    "Sorry, But That Would Be Before 1 January 1";

} // namespace hourvane
