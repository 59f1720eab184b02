#include "date/analyze.h"

#include "date/calendar.h"
#include "numeric/read_number.h"
#include "numeric/rounding.h"
#include "numeric/show_number.h"

#include <cstdint>
#include <optional>

namespace hourvane {
namespace {

constexpr DateRefusal kOutsideRange{"You May Only Enter A Year Within The Specified Range",
                                    "Reminder", false, false, true};
constexpr DateRefusal kNotALeapYear{"Sorry, That Is Not A Leap Year", "Correction", true, true,
                                    true};
constexpr DateRefusal kFebruaryTooLong{"Sorry, But February Has At Most 29 Days", "Reminder", true,
                                       false, false};
constexpr DateRefusal kMonthOfThirtyDays{"Sorry, But That Month Has Only 30 Days", "Reminder", true,
                                         false, false};

constexpr std::string_view kFebruary = kMonthNames[1];
constexpr std::string_view kThirtyFirst = kDayItems[30];

// April, June, September and November, by their places in the Month list.
bool HasThirtyDays(std::string_view month) {
    return month == kMonthNames[3] || month == kMonthNames[5] || month == kMonthNames[8] ||
           month == kMonthNames[10];
}

// The year, when its text makes a 16-bit integer within the allowed range.
std::optional<std::int16_t> YearWithinRange(std::string_view text, int lowestYear) {
    const std::optional<std::int16_t> year = ToInt16(ReadNumber(text));
    const double lowest = ReadNumber(ShowNumber(static_cast<std::int32_t>(lowestYear)));
    if (!year || *year > kHighestYear || *year < lowest) {
        return std::nullopt;
    }
    return year;
}

// The refusal a day draws in its month, if any. The leap day is checked
// first, so that 29 February of a leap year passes the February length test.
std::optional<DateRefusal> CheckDay(std::string_view dayText, std::string_view month,
                                    std::int16_t year) {
    const double day = ParseNumber(dayText).value();
    if (day == 29 && month == kFebruary) {
        if (LeapYearCheck(year) != 1) {
            return kNotALeapYear;
        }
        return std::nullopt;
    }
    if (day > 28 && month == kFebruary) {
        return kFebruaryTooLong;
    }
    if (dayText == kThirtyFirst && HasThirtyDays(month)) {
        return kMonthOfThirtyDays;
    }
    return std::nullopt;
}

// The month drawn in the grid: the first day in the column of its weekday,
// the days that follow in order, the cells around them empty.
void DrawMonth(DateAnalysis &analysis, double day, int weekday, std::int16_t length) {
    const int t = ToInt16(day - 1).value();
    const int first = (weekday + 7 - t % 7) % 7;
    for (std::int16_t i = 1; i <= length; ++i) {
        analysis.display.at(static_cast<std::size_t>(first + i - 1)) = ShowNumber(std::int32_t{i});
    }
}

} // namespace

DateOutcome Analyze(const DateRequest &request) {
    const std::string_view dayText = kDayItems.at(request.dayItem);
    const std::string_view month = kMonthNames.at(request.monthItem);

    const std::optional<std::int16_t> year = YearWithinRange(request.year, request.lowestYear);
    if (!year) {
        return kOutsideRange;
    }
    if (const std::optional<DateRefusal> refusal = CheckDay(dayText, month, *year)) {
        return *refusal;
    }

    const std::optional<std::int16_t> dayNumber = ToInt16(ReadNumber(dayText));
    const std::int16_t weekday =
        WeekdayOf(*year, static_cast<int>(request.monthItem), dayNumber.value());
    const std::int16_t length = Limits(month, *year);

    DateAnalysis analysis;
    analysis.weekday = kWeekdayNames.at(static_cast<std::size_t>(weekday));
    analysis.light = *year < kFirstGregorianYear ? Light::Theoretical : Light::Factual;
    if (request.calendar) {
        DrawMonth(analysis, ParseNumber(dayText).value(), weekday, length);
        analysis.monthLabel = std::string(month);
        analysis.yearLabel = std::string(request.year);
    }
    return analysis;
}

std::string MinimumText(int rangeValue) {
    return ShowNumber(ReadNumber(ShowNumber(static_cast<std::int32_t>(rangeValue))));
}

} // namespace hourvane
