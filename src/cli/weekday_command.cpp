/*
 * Adds the subcommand that tells the weekday of a date. Each reading turns one operand's text into
 * a value or nothing, and the values gather in one shared Operands that the action later hands to
 * Analyze. Whether the day exists in its month, and whether the year is in range, is settled
 * there, as it takes several operands together. The outcome is either a refusal, passed on as it
 * is, or an analysis for DateAnswer to word.
 */
#include "cli/command_line.h"
#include "cli/date_answer.h"
#include "cli/number_operand.h"
#include "cli/operand.h"
#include "cli/subcommands.h"
#include "date/analyze.h"
#include "date/calendar.h"
#include "shared/ascii.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>

namespace hourvane::cli {
namespace {

// The Day list's items are the days 1 to 31.
constexpr int kLastDay = static_cast<int>(kDayItems.size());

struct Operands {
    std::size_t dayItem = 0;
    std::size_t monthItem = 0;
    // Owns the text, as DateRequest holds only a view of it during Analyze.
    std::string year;
    int lowestYear = kFirstGregorianYear;
    bool calendar = false;
};

// The whole number of a text of decimal digits within [lowest, highest].
std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so the end test refuses "12x". A
    // minus sign is parsed, which leaves "-5" to the lower bound; too many digits for an int set
    // the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// The Month item of that name, whatever its letters' case.
std::optional<std::size_t> MonthItem(std::string_view name) {
    const auto found =
        std::find_if(kMonthNames.begin(), kMonthNames.end(),
                     [name](std::string_view month) { return SameLetters(month, name); });
    if (found == kMonthNames.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - kMonthNames.begin());
}

// The Day item of a day's number.
std::optional<std::size_t> DayItem(std::string_view text) {
    if (const std::optional<int> day = WholeNumber(text, 1, kLastDay)) {
        // Positions start at 0: "31" gives 30, and Analyze adds the one back.
        return static_cast<std::size_t>(*day - 1);
    }
    return std::nullopt;
}

std::optional<int> LowestYear(std::string_view text) {
    return WholeNumber(text, kLowestAllowedYearLeast, kLowestAllowedYearMost);
}

constexpr Reading<std::size_t> kDayReading{DayItem, "the day is a whole number from 1 to 31"};
constexpr Reading<std::size_t> kMonthReading{MonthItem, "the month is named, January to December"};
// The bounds in these messages are written out, so they must change together with the constants
// the functions test.
constexpr Reading<int> kLowestYearReading{LowestYear,
                                          "the lowest year is a whole number from 1 to 2999"};

} // namespace

// The Date Analysis Engine: Day, Month and Year chosen and typed, Range
// set, DisplayCalendar checked or not, then Analyze.
void AddWeekdayCommand(CommandLine &line) {
    // The parser fills these fields after this function has returned; the copy captured by the
    // action keeps them alive until then.
    const auto operands = std::make_shared<Operands>();
    CLI::App &command =
        line.add({"weekday", "DAY MONTH YEAR", "The weekday of a date from year 1 to 3000",
                  "1 January 2000", "Saturday"},
                 [operands](ActionContext &) -> Outcome {
                     const DateOutcome outcome = Analyze({.dayItem = operands->dayItem,
                                                          .monthItem = operands->monthItem,
                                                          .year = operands->year,
                                                          .lowestYear = operands->lowestYear,
                                                          .calendar = operands->calendar});
                     if (const auto *refused = std::get_if<RefusedDate>(&outcome)) {
                         // For 31 April 2000 each operand reads well alone, but April has 30 days,
                         // so the refusal comes here. Its reset concerns only the window's fields
                         // and is dropped.
                         return refused->refusal;
                     }
                     return DateAnswer(std::get<DateAnalysis>(outcome), operands->calendar);
                 });
    AddOperand(command, "DAY", operands->dayItem, kDayReading, "The day of the month, 1 to 31")
        ->required();
    AddOperand(command, "MONTH", operands->monthItem, kMonthReading,
               "The month's English name: January to December")
        ->required();
    AddOperand(command, "YEAR", operands->year, kYearReading,
               "The year, read as its field reads it")
        ->required();
    // Not required: when left out, 1583 stands and the year 1500 is refused.
    AddOperand(command, "--lowest-year", operands->lowestYear, kLowestYearReading,
               "The lowest year allowed, 1 to 2999, as the\nwindow's Range sets it (1583 by "
               "default)")
        ->type_name("N");
    command.add_flag("--calendar", operands->calendar,
                     "Also print the month as the window draws it:\nits name and year, and its "
                     "days in seven\ncolumns, Sunday to Saturday");
}

} // namespace hourvane::cli
