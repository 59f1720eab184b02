// Any three numbers for each of two dates, the end date counted or not, any
// period (a part may be negative or beyond 99,999) and any text of a date:
// dates are made exactly when they exist in the years 1 to 3000, every count
// between two dates stays within its range and agrees with the others and
// with the standard library's days, a shift stays within the served dates
// or is refused with its message, and a shift by days alone is undone by the
// difference: between(A, shift(A, +n days)) has n total days. A text that
// reads as a date in any form a person types is the date its YYYY-MM-DD
// reads as, and one that is none says why.
//
// Input: for each date, two bytes of the year (their number mod 3010, less
// 4: -4 to 3005), a byte for the month (mod 15: 0 to 14) and one for the day
// (mod 34: 0 to 33); a byte for the end date (odd: counted), one for the
// direction (odd: earlier), three bytes for each of the years, months, weeks
// and days (their number mod 100,002, less 1: -1 to 100,000), then the text
// of a date.

#include "date/civil_date.h"
#include "date/date_difference.h"
#include "date/date_facts.h"
#include "date/date_shift.h"
#include "date/date_texts.h"
#include "date/typed_date.h"
#include "fuzz_input.h"
#include "invariants.h"
#include "shared/messages.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

namespace {

using hourvane::Between;
using hourvane::Date;
using hourvane::DateCheck;
using hourvane::Difference;
using hourvane::Direction;
using hourvane::EndDate;
using hourvane::IsoDateText;
using hourvane::kLargestPeriodPart;
using hourvane::Period;
using hourvane::Refusal;
using hourvane::ShiftedDate;
using hourvane::ShiftOutcome;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;

// A number of `bytes` bytes, most significant first.
int TakeNumber(FuzzInput &input, int bytes) {
    int number = 0;
    for (int i = 0; i < bytes; ++i) {
        number = number * 256 + input.takeChoice(256);
    }
    return number;
}

struct Numbers {
    int year;
    int month;
    int day;
};

Numbers TakeDate(FuzzInput &input) {
    const int year = TakeNumber(input, 2) % 3010 - 4;
    const int month = input.takeChoice(15);
    const int day = input.takeChoice(34);
    return {year, month, day};
}

int TakePeriodPart(FuzzInput &input) {
    return TakeNumber(input, 3) % (kLargestPeriodPart + 3) - 1;
}

std::string Described(const Numbers &n) {
    return std::to_string(n.year) + "-" + std::to_string(n.month) + "-" + std::to_string(n.day);
}

// Whether the numbers make a date of the years served, by the standard
// library's calendar.
bool Exists(const Numbers &n) {
    if (n.year < 1 || n.year > 3000 || n.month < 1 || n.month > 12 || n.day < 1) {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year{n.year},
                                           std::chrono::month{static_cast<unsigned>(n.month)},
                                           std::chrono::day{static_cast<unsigned>(n.day)}};
    return date.ok();
}

std::optional<Date> RequireMade(const Numbers &n) {
    const DateCheck check = hourvane::MakeDate(n.year, n.month, n.day);
    const auto *date = std::get_if<Date>(&check);
    Require((date != nullptr) == Exists(n), "exactly the existing served dates are made",
            Described(n));
    if (date == nullptr) {
        Require(!std::get<Refusal>(check).message.empty(), "a refusal says why", Described(n));
        return std::nullopt;
    }
    Require(date->year() == n.year && date->month() == n.month && date->day() == n.day,
            "a date holds the numbers it was made of", Described(n));
    return *date;
}

std::chrono::sys_days ChronoDays(Date date) {
    return std::chrono::sys_days{std::chrono::year{date.year()} /
                                 std::chrono::month{static_cast<unsigned>(date.month())} /
                                 std::chrono::day{static_cast<unsigned>(date.day())}};
}

void RequireDifference(Date a, Date b, EndDate end) {
    const std::string described = IsoDateText(a) + " to " + IsoDateText(b);
    const Difference d = Between(a, b, end);
    const int extra = end == EndDate::Counted ? 1 : 0;
    const int span = static_cast<int>(std::abs((ChronoDays(b) - ChronoDays(a)).count())) + extra;
    Require(d.years >= 0 && d.years <= 3000 && d.months >= 0 && d.months <= 11 && d.days >= 0 &&
                d.days <= 30,
            "years, months and days are counted forward within their ranges", described);
    Require(d.totalDays == (b < a ? -span : span), "the total days are the calendar's, signed",
            described);
    Require(d.weeks * 7 + d.extraDays == span && d.extraDays >= 0 && d.extraDays <= 6,
            "weeks and days make the total without sign", described);
    Require(std::abs(d.workingDays) <= span && std::abs(d.workingDays) >= d.weeks * 5 &&
                std::abs(d.workingDays) <= d.weeks * 5 + 5 &&
                (d.workingDays == 0 || (d.workingDays > 0) == (d.totalDays > 0)),
            "the working days are five a week, signed as the total", described);
    Require(!hourvane::DifferenceText(d).empty(), "a difference has a text", described);

    const Difference back = Between(b, a, end);
    Require(back.years == d.years && back.months == d.months && back.days == d.days &&
                back.weeks == d.weeks && back.extraDays == d.extraDays &&
                (a == b || (back.totalDays == -d.totalDays && back.workingDays == -d.workingDays)),
            "the dates swapped change only the signs", described);
}

void RequireShift(Date from, const Period &period) {
    const std::string described =
        IsoDateText(from) + (period.direction == Direction::Earlier ? " -" : " +") +
        std::to_string(period.years) + "y" + std::to_string(period.months) + "m" +
        std::to_string(period.weeks) + "w" + std::to_string(period.days) + "d";
    const bool partsServed = period.years >= 0 && period.years <= kLargestPeriodPart &&
                             period.months >= 0 && period.months <= kLargestPeriodPart &&
                             period.weeks >= 0 && period.weeks <= kLargestPeriodPart &&
                             period.days >= 0 && period.days <= kLargestPeriodPart;
    const ShiftOutcome outcome = hourvane::Shift(from, period);
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        const bool earlier = period.direction == Direction::Earlier;
        Require(refusal->message == (!partsServed ? hourvane::kPeriodPartFrom0To99999
                                     : earlier    ? hourvane::kBeforeTheFirstDate
                                                  : hourvane::kAfterTheLastDate),
                "a refused shift says which bound it passes", described);
        return;
    }
    Require(partsServed, "a period's parts beyond their bounds are refused", described);
    const ShiftedDate &shifted = std::get<ShiftedDate>(outcome);
    const bool earlier = period.direction == Direction::Earlier;
    Require(earlier ? shifted.date <= from : shifted.date >= from,
            "a shift moves the date in its direction", described);
    Require(!shifted.movedToMonthEnd || (period.years != 0 || period.months != 0),
            "only years and months move a day to the month's end", described);

    // Days alone, undone by the difference.
    const Period days{period.direction, 0, 0, period.weeks, period.days};
    const ShiftOutcome byDays = hourvane::Shift(from, days);
    if (const auto *reached = std::get_if<ShiftedDate>(&byDays)) {
        const int n = period.weeks * 7 + period.days;
        Require(Between(from, reached->date).totalDays == (earlier ? -n : n) &&
                    !reached->movedToMonthEnd,
                "the difference undoes a shift by days", described);
    }
}

void RequireFacts(Date date) {
    const hourvane::DateFacts facts = hourvane::AboutDate(date);
    const std::string described = IsoDateText(date);
    const bool leap = std::chrono::year{date.year()}.is_leap();
    const int length = leap ? 366 : 365;
    Require(facts.dayOfYear >= 1 && facts.daysLeft >= 0 &&
                facts.dayOfYear + facts.daysLeft == length && facts.leapYear == leap,
            "the day of the year and the days left make the year", described);
    Require(facts.isoWeek.week >= 1 && facts.isoWeek.week <= 53 && facts.isoWeek.weekday >= 1 &&
                facts.isoWeek.weekday <= 7 && std::abs(facts.isoWeek.year - date.year()) <= 1 &&
                hourvane::IsoWeekText(facts.isoWeek).size() == 10,
            "the ISO week lies within its ranges", described);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const Numbers first = TakeDate(input);
    const Numbers second = TakeDate(input);
    const EndDate end = input.takeChoice(2) == 1 ? EndDate::Counted : EndDate::NotCounted;
    Period period;
    period.direction = input.takeChoice(2) == 1 ? Direction::Earlier : Direction::Later;
    period.years = TakePeriodPart(input);
    period.months = TakePeriodPart(input);
    period.weeks = TakePeriodPart(input);
    period.days = TakePeriodPart(input);

    const std::optional<Date> a = RequireMade(first);
    const std::optional<Date> b = RequireMade(second);
    if (a) {
        RequireShift(*a, period);
        RequireFacts(*a);
    }
    if (a && b) {
        RequireDifference(*a, *b, end);
    }

    const std::string_view text = input.rest();
    if (const std::optional<DateCheck> read = hourvane::ReadIsoDate(text)) {
        if (const auto *date = std::get_if<Date>(&*read)) {
            Require(IsoDateText(*date) == text, "a date read is written as it was read", text);
        }
    }
    const hourvane::TypedDateCheck typed = hourvane::ReadTypedDate(text, hourvane::kLastDate);
    if (const auto *date = std::get_if<Date>(&typed)) {
        const std::optional<DateCheck> again = hourvane::ReadIsoDate(IsoDateText(*date));
        Require(again && std::holds_alternative<Date>(*again) &&
                    std::get<Date>(*again).serialDay() == date->serialDay(),
                "a typed date is the date its YYYY-MM-DD reads as", text);
    } else {
        Require(!std::get<std::string>(typed).empty(), "a typed text that is no date says why",
                text);
    }
    return 0;
}
