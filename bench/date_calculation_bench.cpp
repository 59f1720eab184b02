// The date calculations' three functions, Between, Shift and AboutDate, each
// beside the same answers computed with std::chrono's day arithmetic
// (year_month_day, sys_days, weekday) in the same run.

#include "date/civil_date.h"
#include "date/date_difference.h"
#include "date/date_facts.h"
#include "date/date_shift.h"
#include "figures.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <variant>

namespace hourvane::bench {
namespace {

namespace chrono = std::chrono;

Date DateOf(std::int16_t year, int month, std::int16_t day) {
    return std::get<Date>(MakeDate(year, month, day));
}

chrono::year_month_day ChronoOf(Date date) {
    return chrono::year{date.year()} / chrono::month{static_cast<unsigned>(date.month())} /
           chrono::day{static_cast<unsigned>(date.day())};
}

// Dates across the range: month ends, leap days, both ends, ordinary days.
const std::array<Date, 8> kDates = {DateOf(2024, 1, 31),  DateOf(2024, 2, 29),  DateOf(1, 1, 1),
                                    DateOf(3000, 12, 31), DateOf(1582, 10, 15), DateOf(2023, 7, 14),
                                    DateOf(1900, 3, 1),   DateOf(2100, 12, 30)};

struct Pair {
    Date from;
    Date to;
    EndDate end;
};

// Near and far, either way round, with and without the end date.
const std::array<Pair, 8> kPairs = {{
    {DateOf(2024, 1, 31), DateOf(2024, 2, 29), EndDate::NotCounted},
    {DateOf(2024, 3, 31), DateOf(2024, 2, 29), EndDate::NotCounted},
    {DateOf(1, 1, 1), DateOf(3000, 12, 31), EndDate::Counted},
    {DateOf(2024, 12, 25), DateOf(2024, 1, 1), EndDate::NotCounted},
    {DateOf(1582, 10, 15), DateOf(2023, 7, 14), EndDate::NotCounted},
    {DateOf(2024, 1, 1), DateOf(2024, 1, 31), EndDate::Counted},
    {DateOf(2999, 6, 30), DateOf(1066, 10, 14), EndDate::Counted},
    {DateOf(2000, 2, 29), DateOf(2001, 2, 28), EndDate::NotCounted},
}};

struct Move {
    Date from;
    Period period;
};

// Months to a month's end, years from a leap day, days and weeks, both
// directions, and one refused beyond 3000.
const std::array<Move, 8> kMoves = {{
    {DateOf(2024, 1, 31), {.months = 1, .days = 1}},
    {DateOf(2024, 2, 29), {.years = 1}},
    {DateOf(2024, 3, 31), {.direction = Direction::Earlier, .months = 1}},
    {DateOf(2024, 1, 1), {.days = 90}},
    {DateOf(1, 1, 1), {.years = 2999, .months = 11, .weeks = 4, .days = 2}},
    {DateOf(3000, 12, 31), {.direction = Direction::Earlier, .weeks = 99'999}},
    {DateOf(2023, 7, 14), {.years = 3, .months = 5, .weeks = 2, .days = 6}},
    {DateOf(3000, 12, 1), {.months = 1}},
}};

// The months from lo that do not pass hi, the days after them, the total,
// the weeks and the working days, as Between counts them, with std::chrono.
struct ChronoDifference {
    int months;
    int days;
    int total;
    int weeks;
    int extra;
    int working;
};

chrono::year_month_day AddMonths(const chrono::year_month_day &date, int months) {
    const chrono::year_month_day same = date + chrono::months{months};
    return same.ok() ? same : same.year() / same.month() / chrono::last;
}

int WorkingFromMonday(int days) {
    return days / 7 * 5 + (days % 7 < 5 ? days % 7 : 5);
}

ChronoDifference ChronoBetween(const Pair &pair) {
    const chrono::sys_days a{ChronoOf(pair.from)};
    const chrono::sys_days b{ChronoOf(pair.to)};
    const bool backwards = b < a;
    const chrono::sys_days lo = backwards ? b : a;
    const chrono::sys_days hi =
        (backwards ? a : b) + chrono::days{pair.end == EndDate::Counted ? 1 : 0};
    const chrono::year_month_day loDate{lo};
    const chrono::year_month_day hiDate{hi};
    int months = (static_cast<int>(hiDate.year()) - static_cast<int>(loDate.year())) * 12 +
                 static_cast<int>(static_cast<unsigned>(hiDate.month())) -
                 static_cast<int>(static_cast<unsigned>(loDate.month()));
    chrono::sys_days landed{AddMonths(loDate, months)};
    if (landed > hi) {
        landed = chrono::sys_days{AddMonths(loDate, --months)};
    }
    const int span = static_cast<int>((hi - lo).count());
    const int monday = static_cast<int>(chrono::weekday{lo}.iso_encoding()) - 1;
    const int working = WorkingFromMonday(monday + span) - WorkingFromMonday(monday);
    const int sign = backwards ? -1 : 1;
    return {months,        static_cast<int>((hi - landed).count()), sign * span, span / 7, span % 7,
            sign * working};
}

// The date reached, whether the day moved, or none, with std::chrono.
struct ChronoShifted {
    chrono::year_month_day date;
    bool moved;
    bool refused;
};

ChronoShifted ChronoShift(const Move &move) {
    const int sign = move.period.direction == Direction::Earlier ? -1 : 1;
    const chrono::year_month_day same =
        ChronoOf(move.from) + chrono::months{sign * (move.period.years * 12 + move.period.months)};
    if (same.year() < chrono::year{1} || same.year() > chrono::year{3000}) {
        return {same, false, true};
    }
    const chrono::year_month_day stepped =
        same.ok() ? same : same.year() / same.month() / chrono::last;
    const chrono::year_month_day reached{
        chrono::sys_days{stepped} +
        chrono::days{sign * (move.period.weeks * 7 + move.period.days)}};
    const bool refused = reached.year() < chrono::year{1} || reached.year() > chrono::year{3000};
    return {reached, !same.ok(), refused};
}

// The weekday, the day of the year, the days left, the leap year and the ISO
// week (by the Thursday of the date's week), with std::chrono.
struct ChronoFacts {
    unsigned weekday;
    int dayOfYear;
    int daysLeft;
    bool leap;
    int isoYear;
    int isoWeek;
    unsigned isoWeekday;
};

ChronoFacts ChronoAbout(Date date) {
    const chrono::year_month_day ymd = ChronoOf(date);
    const chrono::sys_days day{ymd};
    const chrono::sys_days newYear{ymd.year() / chrono::January / 1};
    const chrono::sys_days lastDay{ymd.year() / chrono::December / 31};
    const chrono::weekday weekday{day};
    const unsigned iso = weekday.iso_encoding();
    const chrono::sys_days thursday = day + chrono::days{4 - static_cast<int>(iso)};
    const chrono::year isoYear = chrono::year_month_day{thursday}.year();
    const int week =
        static_cast<int>((thursday - chrono::sys_days{isoYear / chrono::January / 1}).count()) / 7 +
        1;
    return {weekday.c_encoding(),
            static_cast<int>((day - newYear).count()) + 1,
            static_cast<int>((lastDay - day).count()),
            ymd.year().is_leap(),
            static_cast<int>(isoYear),
            week,
            iso};
}

void BetweenMix(benchmark::State &state) {
    Cycle pairs(kPairs);
    for (auto _ : state) {
        const Pair &pair = pairs.next();
        benchmark::DoNotOptimize(Between(pair.from, pair.to, pair.end));
    }
}

void ChronoBetweenMix(benchmark::State &state) {
    Cycle pairs(kPairs);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChronoBetween(pairs.next()));
    }
}

void ShiftMix(benchmark::State &state) {
    Cycle moves(kMoves);
    for (auto _ : state) {
        const Move &move = moves.next();
        benchmark::DoNotOptimize(Shift(move.from, move.period));
    }
}

void ChronoShiftMix(benchmark::State &state) {
    Cycle moves(kMoves);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChronoShift(moves.next()));
    }
}

void AboutDateMix(benchmark::State &state) {
    Cycle dates(kDates);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AboutDate(dates.next()));
    }
}

void ChronoAboutMix(benchmark::State &state) {
    Cycle dates(kDates);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChronoAbout(dates.next()));
    }
}

constexpr double kMostRatio = 3;
constexpr double kMostNanoseconds = 1000;

const bool kRegistered =
    Compare("Between", BetweenMix, {{"std::chrono days and months", ChronoBetweenMix, kMostRatio}},
            kMostNanoseconds) &&
    Compare("Shift", ShiftMix, {{"std::chrono months and days", ChronoShiftMix, kMostRatio}},
            kMostNanoseconds) &&
    Compare("AboutDate", AboutDateMix,
            {{"std::chrono weekday, days, ISO week", ChronoAboutMix, kMostRatio}},
            kMostNanoseconds);

} // namespace
} // namespace hourvane::bench
