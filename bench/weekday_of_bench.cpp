// WeekdayOf at the ends of the years it serves, where the most leap days
// lie between the date and 1999, beside a std::chrono weekday of the same
// dates.

#include "date/calendar.h"
#include "figures.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace hourvane::bench {
namespace {

struct Day {
    int month;
    std::int16_t day;
};

// Before and after the leap day, so that both rules for the date's own year
// take part.
constexpr std::array<Day, 4> kDays = {{{1, 1}, {2, 28}, {3, 1}, {12, 31}}};

template <std::int16_t year> void WeekdayOfMix(benchmark::State &state) {
    Cycle days(kDays);
    for (auto _ : state) {
        const Day &d = days.next();
        std::int16_t y = year;
        benchmark::DoNotOptimize(y); // the year is not known in advance
        benchmark::DoNotOptimize(WeekdayOf(y, d.month, d.day));
    }
}

template <std::int16_t year> void ChronoWeekdayMix(benchmark::State &state) {
    using namespace std::chrono;
    Cycle days(kDays);
    for (auto _ : state) {
        const Day &d = days.next();
        std::int16_t y = year;
        benchmark::DoNotOptimize(y);
        const year_month_day date{std::chrono::year{y}, month{static_cast<unsigned>(d.month)},
                                  day{static_cast<unsigned>(d.day)}};
        benchmark::DoNotOptimize(weekday{sys_days{date}}.c_encoding());
    }
}

const char *const kChronoWeekday = "std::chrono weekday of sys_days";
constexpr double kMostNanoseconds = 50;

const bool kRegistered = Compare("WeekdayOf year 1", WeekdayOfMix<1>,
                                 {{kChronoWeekday, ChronoWeekdayMix<1>, 0}}, kMostNanoseconds) &&
                         Compare("WeekdayOf year 3000", WeekdayOfMix<3000>,
                                 {{kChronoWeekday, ChronoWeekdayMix<3000>, 0}}, kMostNanoseconds);

} // namespace
} // namespace hourvane::bench
