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

// The Day list offers the days of the longest month, so no day it offers lies
// beyond 31.
static_assert(kDayItems.size() == kLongestMonth);

// The number the Day item at that position stands for (see kDayItems).
std::int16_t DayNumber(std::size_t dayItem) {
    if (dayItem >= kDayItems.size()) {
        throw std::out_of_range("no such Day item");
    }
    return static_cast<std::int16_t>(dayItem + 1);
}

// The year, when its text makes a 16-bit integer within the allowed range.
std::optional<std::int16_t> YearWithinRange(std::string_view text, int lowestYear) {
    const std::optional<std::int16_t> year = ToInt16(ReadNumber(text));
    if (!year || *year > kLastServedYear || *year < lowestYear) {
        return std::nullopt;
    }
    return year;
}

// The refusal a day draws in its month of `length` days, if any: a day
// beyond that length. In February that is the 29th of a common year (not a
// leap year) or the 30th or 31st of any year; in any other month, as no day
// lies beyond 31, it is the 31st of a month of 30 days.
std::optional<RefusedDate> CheckDay(std::int16_t day, int month, std::int16_t length) {
    if (day <= length) {
        return std::nullopt;
    }
    if (month == kFebruary) {
        return day == 29 ? kNoLeapDay : kFebruaryOver29;
    }
    return kThirtyDaysOnly;
}

// The grid holds every month: the 1st stands at most in the last column, 6,
// and the last day 30 cells on from it, so the highest cell is 6 + 31 - 1.
constexpr std::size_t kLastColumn = kWeekdayNames.size() - 1;
static_assert(kLastColumn + kLongestMonth - 1 < kGridCells);

// The month drawn in the grid: the first day in the column of its weekday,
// the days that follow in order, the cells around them empty.
void DrawMonth(DateAnalysis &analysis, std::int16_t day, int weekday, std::int16_t length) {
    // The weekday of the 1st, (day - 1) % 7 weekdays back from the chosen day's.
    const int first = (weekday + kDaysOfWeek - (day - 1) % kDaysOfWeek) % kDaysOfWeek; // [0, 6]
    for (std::int16_t i = 1; i <= length; ++i) {
        // [0, 36]: see kLastColumn.
        analysis.display.at(static_cast<std::size_t>(first + i - 1)) = ShowNumber(std::int32_t{i});
    }
}

} // namespace

DateOutcome Analyze(const DateRequest &request) {
    const std::int16_t day = DayNumber(request.dayItem);
    const int month = MonthOfItem(request.monthItem);

    const std::optional<std::int16_t> year = YearWithinRange(request.year, request.lowestYear);
    if (!year) {
        return kOutsideRange;
    }
    const std::int16_t length = DaysInMonth(month, *year);
    if (const std::optional<RefusedDate> refused = CheckDay(day, month, length)) {
        return *refused;
    }

    const std::int16_t weekday = WeekdayOf(*year, month, day);

    DateAnalysis analysis;
    analysis.weekday = kWeekdayNames.at(static_cast<std::size_t>(weekday));
    analysis.light = *year < kFirstGregorianYear ? Light::Theoretical : Light::Factual;
    if (request.calendar) {
        DrawMonth(analysis, day, weekday, length);
        analysis.monthLabel = std::string(MonthName(month));
        analysis.yearLabel = std::string(request.year);
    }
    return analysis;
}

std::string MinimumText(int rangeValue) {
    return ShowNumber(std::int32_t{rangeValue});
}

} // namespace hourvane
