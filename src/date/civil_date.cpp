#include "date/civil_date.h"

#include "shared/messages.h"

#include <string_view>

namespace hourvane {
namespace {

// The refusal of a day beyond a month of `length` days: each message names
// the length. February of a leap year and the months of 30 days say what the
// Date Analysis Engine says of them.
std::string_view DayBeyond(std::int16_t length) {
    switch (length) {
    case 28:
        return kFebruaryOf28Days;
    case 29:
        return kFebruaryTooLong;
    case 30:
        return kMonthOfThirtyDays;
    default:
        return kMonthOf31Days;
    }
}

} // namespace

Date NearestServedDate(long long year, int month, int day) {
    if (year < kFirstServedYear) {
        return kFirstDate;
    }
    if (year > kLastServedYear) {
        return kLastDate;
    }
    const DateCheck check = MakeDate(static_cast<int>(year), month, day);
    const auto *date = std::get_if<Date>(&check);
    return date != nullptr ? *date : kFirstDate;
}

DateCheck MakeDate(int year, int month, int day) {
    if (year < kFirstServedYear || year > kLastServedYear) {
        return Refusal{.message = kYearFrom1To3000};
    }
    if (month < kJanuary || month > kDecember) {
        return Refusal{.message = kMonthFrom1To12};
    }
    if (day < 1) {
        return Refusal{.message = kDayFromThe1st};
    }
    const auto servedYear = static_cast<std::int16_t>(year);
    const std::int16_t length = DaysInMonth(month, servedYear); // [28, 31]
    if (day > length) {
        return Refusal{.message = DayBeyond(length)};
    }
    return *Date::Of({servedYear, month, static_cast<std::int16_t>(day)});
}

} // namespace hourvane
