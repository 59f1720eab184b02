#include "date/analyze.h"

#include "date/calendar.h"
#include "numeric/read_number.h"
#include "numeric/rounding.h"
#include "numeric/show_number.h"
#include "shared/messages.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace hourvane {
namespace {

constexpr RefusedDate Refuse(std::string_view message, DateReset reset,
                             std::string_view title = kReminderTitle) {
    return {{.message = message, .title = title, .clears = true}, reset};
}

constexpr RefusedDate kOutsideRange = Refuse(kYearOutsideRange, {.year = true});
constexpr RefusedDate kNoLeapDay =
    Refuse(kNotALeapYear, {.day = true, .month = true, .year = true}, kCorrectionTitle);
constexpr RefusedDate kFebruaryOver29 = Refuse(kFebruaryTooLong, {.day = true});
constexpr RefusedDate kThirtyDaysOnly = Refuse(kMonthOfThirtyDays, {.day = true});

constexpr std::string_view kFebruary = kMonthNames[1];

// The number the Day item at that position stands for (see kDayItems).
std::int16_t DayNumber(std::size_t dayItem) {
    if (dayItem >= kDayItems.size()) {
        throw std::out_of_range("no such Day item");
    }
    return static_cast<std::int16_t>(dayItem + 1);
}

// April, June, September and November, by their places in the Month list.
bool HasThirtyDays(std::string_view month) {
    return month == kMonthNames[3] || month == kMonthNames[5] || month == kMonthNames[8] ||
           month == kMonthNames[10];
}

// The year, when its text makes a 16-bit integer within the allowed range.
std::optional<std::int16_t> YearWithinRange(std::string_view text, int lowestYear) {
    const std::optional<std::int16_t> year = ToInt16(ReadNumber(text));
    if (!year || *year > kHighestYear || *year < lowestYear) {
        return std::nullopt;
    }
    return year;
}

// The refusal a day draws in its month, if any. The leap day is checked
// first, so that 29 February of a leap year passes the February length test.
std::optional<RefusedDate> CheckDay(std::int16_t day, std::string_view month, std::int16_t year) {
    if (day == 29 && month == kFebruary) {
        if (!IsLeapYear(year)) {
            return kNoLeapDay;
        }
        return std::nullopt;
    }
    if (day > 28 && month == kFebruary) {
        return kFebruaryOver29;
    }
    if (day == 31 && HasThirtyDays(month)) {
        return kThirtyDaysOnly;
    }
    return std::nullopt;
}

// The month drawn in the grid: the first day in the column of its weekday,
// the days that follow in order, the cells around them empty.
void DrawMonth(DateAnalysis &analysis, std::int16_t day, int weekday, std::int16_t length) {
    const int first = (weekday + 7 - (day - 1) % 7) % 7;
    for (std::int16_t i = 1; i <= length; ++i) {
        analysis.display.at(static_cast<std::size_t>(first + i - 1)) = ShowNumber(std::int32_t{i});
    }
}

} // namespace

DateOutcome Analyze(const DateRequest &request) {
    const std::int16_t day = DayNumber(request.dayItem);
    const std::string_view month = kMonthNames.at(request.monthItem);

    const std::optional<std::int16_t> year = YearWithinRange(request.year, request.lowestYear);
    if (!year) {
        return kOutsideRange;
    }
    if (const std::optional<RefusedDate> refused = CheckDay(day, month, *year)) {
        return *refused;
    }

    const std::int16_t weekday = WeekdayOf(*year, static_cast<int>(request.monthItem), day);
    const std::int16_t length = DaysInMonth(month, *year);

    DateAnalysis analysis;
    analysis.weekday = kWeekdayNames.at(static_cast<std::size_t>(weekday));
    analysis.light = *year < kFirstGregorianYear ? Light::Theoretical : Light::Factual;
    if (request.calendar) {
        DrawMonth(analysis, day, weekday, length);
        analysis.monthLabel = std::string(month);
        analysis.yearLabel = std::string(request.year);
    }
    return analysis;
}

std::string MinimumText(int rangeValue) {
    return ShowNumber(std::int32_t{rangeValue});
}

} // namespace hourvane
