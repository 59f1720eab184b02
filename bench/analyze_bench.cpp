// The Date window's whole Analyze with the calendar on: reading the year, the
// checks, the weekday, the lights and the month's grid, beside the standard
// library's calendar doing the same job.

#include "date/analyze.h"
#include "figures.h"
#include "stdio_fields.h"

#include <array>
#include <chrono>
#include <string>

namespace hourvane::bench {
namespace {

struct DateCase {
    std::size_t dayItem;   // 0 for "1"
    std::size_t monthItem; // 0 for January
    std::string year;
};

// Dates across the range: the leap day, both ends, the Gregorian reform,
// and ordinary days.
const std::array<DateCase, 6> kDates = {{
    {28, 1, "2000"},
    {0, 0, "1"},
    {30, 11, "3000"},
    {14, 9, "1582"},
    {3, 6, "1776"},
    {12, 8, "2021"},
}};

void AnalyzeMix(benchmark::State &state) {
    Cycle dates(kDates);
    for (auto _ : state) {
        const DateCase &date = dates.next();
        const DateRequest request{date.dayItem, date.monthItem, date.year, 1, true};
        benchmark::DoNotOptimize(Analyze(request));
    }
}

// The year read by strtod, the weekday and the month's length by std::chrono,
// and the month's day numbers written into a grid of 37 texts.
void ChronoAnalyzeMix(benchmark::State &state) {
    using namespace std::chrono;
    Cycle dates(kDates);
    for (auto _ : state) {
        const DateCase &date = dates.next();
        const year y{static_cast<int>(StrtodField(date.year))};
        const month m{static_cast<unsigned>(date.monthItem + 1)};
        const year_month_day ymd{y, m, day{static_cast<unsigned>(date.dayItem + 1)}};
        const unsigned first = weekday{sys_days{y / m / 1}}.c_encoding();
        const unsigned length = static_cast<unsigned>(year_month_day_last{y / m / last}.day());
        std::array<std::string, 37> grid;
        for (unsigned i = 0; i < length; ++i) {
            grid[first + i] = std::to_string(i + 1);
        }
        benchmark::DoNotOptimize(weekday{sys_days{ymd}}.c_encoding());
        benchmark::DoNotOptimize(grid);
    }
}

const bool kRegistered = Compare("Analyze, calendar on", AnalyzeMix,
                                 {{"strtod, chrono, to_string grid", ChronoAnalyzeMix, 0}}, 2000);

} // namespace
} // namespace hourvane::bench
