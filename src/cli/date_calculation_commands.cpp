#include "cli/command_line.h"
#include "cli/operand.h"
#include "cli/subcommands.h"
#include "date/date_difference.h"
#include "date/date_facts.h"
#include "date/date_fields.h"
#include "date/date_shift.h"
#include "date/date_texts.h"
#include "date/typed_date.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

namespace hourvane::cli {
namespace {

// A DATE operand is a date in one of the forms the window's fields read
// (2024-03-31, 2024/3/31, 31 Mar 2024, March 31, 2024, today); a date of
// such a form that does not exist is the action's to refuse, as the window
// refuses it, and a day from today the action's to count, from its day.
constexpr Reading<DateForm> kDateReading{.read = ReadDateForm,
                                         .reason = "a date is written YYYY-MM-DD, as 2024-03-31",
                                         .reasonFor = YearFirstHint};

constexpr Reading<Period> kPeriodReading{
    ReadPeriod, "a period is + or - and then Ny, Nm, Nw and Nd in this order, each N from 0 to "
                "99999, as -1m or +1y2w"};

// A field's value as the command line prints it: its text, its number as
// a count, its truth as a yes/no fact.
PrintedValue Printed(const FieldValue &value) {
    return std::visit(
        [](const auto &v) -> PrintedValue {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v)>, int>) {
                return std::int64_t{v};
            } else {
                return v;
            }
        },
        value);
}

// Every field of the list, in its order, on a line of its own after its
// name; in JSON the same values under the same names.
template <typename Of, std::size_t size>
Answer FieldLines(const std::array<Field<Of>, size> &fields, const Of &of) {
    std::array<NamedValue, size> named;
    for (std::size_t i = 0; i < size; ++i) {
        named[i] = {fields[i].name, Printed(fields[i].value(of))};
    }
    return NamedLines(named);
}

// How far apart two dates are, in every count the window shows.
void AddBetweenCommand(CommandLine &line) {
    struct Operands {
        DateForm from;
        DateForm to;
        bool includeEnd = false;
    };
    const auto operands = std::make_shared<Operands>();
    CLI::App &command =
        line.add({.name = "between",
                  .operands = "DATE DATE",
                  .summary = "Years, months, days, weeks and working days between two dates",
                  .example = "2024-01-31 2024-02-29",
                  .printed = "years 0\nmonths 1\ndays 0\ntotal_days 29\nweeks 4\nextra_days 1\n"
                             "working_days 21"},
                 [operands](ActionContext &context) -> Outcome {
                     const DateCheck from = DateOnDay(operands->from, context.today);
                     const DateCheck to = DateOnDay(operands->to, context.today);
                     for (const DateCheck *check : {&from, &to}) {
                         if (const auto *refusal = std::get_if<Refusal>(check)) {
                             return *refusal;
                         }
                     }
                     const Difference difference =
                         Between(std::get<Date>(from), std::get<Date>(to),
                                 operands->includeEnd ? EndDate::Counted : EndDate::NotCounted);
                     return FieldLines(kDifferenceFields, difference);
                 });
    AddOperand(command, "FROM", operands->from, kDateReading,
               "The first date: 2024-03-31, 2024/3/31,\n31 Mar 2024, March 31, 2024, "
               "today,\nyesterday or tomorrow")
        ->required();
    AddOperand(command, "TO", operands->to, kDateReading,
               "The second date; the counts are negative\nwhen it is before the first")
        ->required();
    command.add_flag("--include-end", operands->includeEnd,
                     "Count the end date: from the 1st to the 31st\nof January is then one month");
}

// A date plus or minus a period.
void AddShiftCommand(CommandLine &line) {
    struct Operands {
        DateForm date;
        Period period;
    };
    const auto operands = std::make_shared<Operands>();
    CLI::App &command =
        line.add({.name = "shift",
                  .operands = "DATE PERIOD",
                  .summary = "The date a period of years, months, weeks and days away",
                  .example = "2024-01-31 +1m",
                  .printed = "date 2024-02-29\nweekday Thursday\nmoved_to_month_end yes"},
                 [operands](ActionContext &context) -> Outcome {
                     const DateCheck date = DateOnDay(operands->date, context.today);
                     if (const auto *refusal = std::get_if<Refusal>(&date)) {
                         return *refusal;
                     }
                     const ShiftOutcome shifted = Shift(std::get<Date>(date), operands->period);
                     if (const auto *refusal = std::get_if<Refusal>(&shifted)) {
                         return *refusal;
                     }
                     const ShiftedDate &reached = std::get<ShiftedDate>(shifted);
                     return NamedLines({{"date", IsoDateText(reached.date)},
                                        {"weekday", std::string(WeekdayName(reached.date))},
                                        {"moved_to_month_end", reached.movedToMonthEnd}});
                 });
    AddOperand(command, "DATE", operands->date, kDateReading,
               "The date to start from: 2024-03-31,\n2024/3/31, 31 Mar 2024, March 31, "
               "2024,\ntoday, yesterday or tomorrow")
        ->required();
    AddOperand(command, "PERIOD", operands->period, kPeriodReading,
               "+ or - and then Ny, Nm, Nw and Nd, in this\norder, each at most once, N from "
               "0 to 99999:\n+1y6m, -90d, +2w3d")
        ->required();
}

// What there is to know about one date.
void AddDateCommand(CommandLine &line) {
    const auto operand = std::make_shared<DateForm>();
    CLI::App &command = line.add(
        {.name = "date",
         .operands = "DATE",
         .summary = "A date's weekday, day of the year, ISO week and leap year",
         .example = "2024-01-20",
         .printed = "weekday Saturday\nday_of_year 20\ndays_left 346\niso_week 2024-W03-6\n"
                    "leap_year yes"},
        [operand](ActionContext &context) -> Outcome {
            const DateCheck date = DateOnDay(*operand, context.today);
            if (const auto *refusal = std::get_if<Refusal>(&date)) {
                return *refusal;
            }
            return FieldLines(kDateFactFields, AboutDate(std::get<Date>(date)));
        });
    AddOperand(command, "DATE", *operand, kDateReading,
               "The date: 2024-03-31, 2024/3/31,\n31 Mar 2024, March 31, 2024, today,\nyesterday "
               "or tomorrow")
        ->required();
}

} // namespace

void AddDateCalculationCommands(CommandLine &line) {
    AddBetweenCommand(line);
    AddShiftCommand(line);
    AddDateCommand(line);
}

} // namespace hourvane::cli
