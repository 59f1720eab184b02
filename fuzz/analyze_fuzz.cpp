// Any day and month, any text in Year, any Range value from 1 to 2999 and the
// calendar on or off: Analyze refuses exactly the years outside the range and
// the dates that do not exist, each with its documented message, title and
// clean-up, and for every other date names the weekday the standard library's
// proleptic Gregorian calendar gives, lights exactly the light of its era and,
// with the calendar on only, draws the month from the weekday of its first.
//
// Input: one byte each for the calendar (even off, odd on), the day position
// (0 to 30) and the month position (0 to 11), two bytes for the Range value,
// then the text of Year.

#include "date/analyze.h"
#include "date/calendar.h"
#include "fuzz_input.h"
#include "invariants.h"
#include "numeric/read_number.h"
#include "numeric/rounding.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using hourvane::Analyze;
using hourvane::DateAnalysis;
using hourvane::DateOutcome;
using hourvane::DateRequest;
using hourvane::DateReset;
using hourvane::kDayItems;
using hourvane::kGridCells;
using hourvane::kMonthNames;
using hourvane::kWeekdayNames;
using hourvane::Light;
using hourvane::ReadNumber;
using hourvane::RefusedDate;
using hourvane::ToInt16;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;

constexpr RefusedDate Refused(std::string_view message, std::string_view title, DateReset reset) {
    return {{.message = message, .title = title, .clears = true}, reset};
}

constexpr RefusedDate kOutsideRange =
    Refused("You May Only Enter A Year Within The Specified Range", "Reminder", {.year = true});
constexpr RefusedDate kNotALeapYear = Refused("Sorry, That Is Not A Leap Year", "Correction",
                                              {.day = true, .month = true, .year = true});
constexpr RefusedDate kFebruaryTooLong =
    Refused("Sorry, But February Has At Most 29 Days", "Reminder", {.day = true});
constexpr RefusedDate kMonthOfThirtyDays =
    Refused("Sorry, But That Month Has Only 30 Days", "Reminder", {.day = true});

constexpr int kHighestRange = 2999;

std::string Describe(const DateRequest &request, const DateOutcome &outcome) {
    std::string described = std::string(kDayItems.at(request.dayItem)) + " " +
                            std::string(kMonthNames.at(request.monthItem)) + " \"" +
                            std::string(request.year) + "\" from " +
                            std::to_string(request.lowestYear) +
                            (request.calendar ? " with calendar" : "") + " -> ";
    if (const auto *refused = std::get_if<RefusedDate>(&outcome)) {
        return described + "\"" + std::string(refused->refusal.message) + "\"";
    }
    return described + std::string(std::get<DateAnalysis>(outcome).weekday);
}

// The refusal a day draws in its month and year, by the standard library's
// calendar: 29 February of a common year, 30 or 31 February, or the 31st of a
// month of 30 days.
std::optional<RefusedDate> MissingDate(const std::chrono::year_month_day &date) {
    if (date.ok()) {
        return std::nullopt;
    }
    if (date.month() == std::chrono::February) {
        return date.day() == std::chrono::day{29} ? kNotALeapYear : kFebruaryTooLong;
    }
    return kMonthOfThirtyDays;
}

unsigned WeekdayNumber(const std::chrono::year_month_day &date) {
    return std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding();
}

// The grid: the days 1 to the month's length in consecutive cells from the
// weekday of the 1st, every other cell empty; with the calendar off, all
// empty, headings included.
void RequireGrid(const DateRequest &request, const DateAnalysis &analysis,
                 const std::chrono::year_month_day &date, const std::string &described) {
    if (!request.calendar) {
        Require(std::all_of(analysis.display.begin(), analysis.display.end(),
                            [](const std::string &cell) { return cell.empty(); }) &&
                    analysis.monthLabel.empty() && analysis.yearLabel.empty(),
                "without the calendar the grid and its headings stay empty", described);
        return;
    }
    const std::chrono::year_month_day first{date.year() / date.month() / 1};
    const std::chrono::year_month_day_last last{date.year() / date.month() / std::chrono::last};
    const std::size_t start = WeekdayNumber(first);
    const std::size_t length = static_cast<unsigned>(last.day());
    for (std::size_t cell = 0; cell < kGridCells; ++cell) {
        const bool holdsDay = cell >= start && cell < start + length;
        const std::string expected = holdsDay ? std::to_string(cell - start + 1) : "";
        Require(analysis.display.at(cell) == expected,
                "the grid holds the days in order from the weekday of the 1st", described);
    }
    Require(analysis.monthLabel == kMonthNames.at(request.monthItem) &&
                analysis.yearLabel == request.year,
            "the headings are the month and the year as typed", described);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    DateRequest request;
    request.calendar = input.takeChoice(2) == 1;
    request.dayItem = static_cast<std::size_t>(input.takeChoice(31));
    request.monthItem = static_cast<std::size_t>(input.takeChoice(12));
    const int rangeHigh = input.takeChoice(256);
    const int rangeLow = input.takeChoice(256);
    request.lowestYear = 1 + (rangeHigh * 256 + rangeLow) % kHighestRange;
    request.year = input.takeField();

    const DateOutcome outcome = Analyze(request);
    const std::string described = Describe(request, outcome);

    const std::optional<std::int16_t> year = ToInt16(ReadNumber(request.year));
    if (!year || *year > hourvane::kLastServedYear || *year < request.lowestYear) {
        Require(outcome == DateOutcome{kOutsideRange}, "a year outside the range is refused first",
                described);
        return 0;
    }
    const std::chrono::year_month_day date{
        std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(request.monthItem + 1)},
        std::chrono::day{static_cast<unsigned>(request.dayItem + 1)}};
    if (const std::optional<RefusedDate> refusal = MissingDate(date)) {
        Require(outcome == DateOutcome{*refusal}, "a missing date draws its refusal", described);
        return 0;
    }

    const auto *analysis = std::get_if<DateAnalysis>(&outcome);
    Require(analysis != nullptr, "an existing date in the range is analysed", described);
    Require(std::find(kWeekdayNames.begin(), kWeekdayNames.end(), analysis->weekday) !=
                    kWeekdayNames.end() &&
                analysis->weekday == kWeekdayNames.at(WeekdayNumber(date)),
            "the weekday is the calendar's, by one of the seven names", described);
    const Light era = *year < hourvane::kFirstGregorianYear ? Light::Theoretical : Light::Factual;
    Require(analysis->light == era, "exactly the light of the date's era is on", described);
    RequireGrid(request, *analysis, date, described);
    return 0;
}
