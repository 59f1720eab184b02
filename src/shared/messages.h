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

} // namespace hourvane
