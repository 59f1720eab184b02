/*
 * Adds up durations read line by line from files or standard input and answers with one exact
 * total. AddSumCommand registers the options and an action that share one Operands; when run, the
 * action passes the same ExactSum to AddLines for each input in turn, then SumAnswer makes the
 * result. A line that cannot be counted is noted in the context and reading goes on, but an input
 * that cannot be read ends the run without a total.
 */
#include "cli/command_line.h"
#include "cli/input_lines.h"
#include "cli/list_text_source.h"
#include "cli/not_counted_lines.h"
#include "cli/subcommands.h"
#include "sum/colon_times.h"
#include "sum/exact_sum.h"
#include "sum/line_reading.h"
#include "sum/show_sum.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hourvane::cli {
namespace {

struct Operands {
    std::string plain; // hours, minutes or seconds; empty for not counted
    std::string colon; // a name of kColonTimesForms; empty for h:mm
    std::vector<std::string> files;
};

PlainNumbers PlainNumbersOf(const std::string &unit) {
    const std::map<std::string, PlainNumbers> units{{"hours", PlainNumbers::Hours},
                                                    {"minutes", PlainNumbers::Minutes},
                                                    {"seconds", PlainNumbers::Seconds}};
    const auto found = units.find(unit);
    // The empty text of an option not given is not in the map either, so it ends up as NotCounted.
    return found != units.end() ? found->second : PlainNumbers::NotCounted;
}

// The names --colon takes, which it has checked already.
std::vector<std::string> ColonTimesNames() {
    std::vector<std::string> names;
    for (const ColonTimesForm &form : kColonTimesForms) {
        names.emplace_back(form.name);
    }
    return names;
}

// Adds the lines of one file or of standard input to the sum, reporting
// each line not counted; the reason when the input cannot be read.
std::optional<std::string> AddLines(const std::string &name, PlainNumbers plain, ColonTimes colon,
                                    ActionContext &context, ExactSum &sum) {
    std::variant<std::unique_ptr<ByteSource>, std::string> opened = context.input.open(name);
    if (const auto *why = std::get_if<std::string>(&opened)) {
        return name + ": " + *why;
    }
    // The variant owns the source, so it has to stay in scope for as long as text and lines read
    // from it.
    ListTextSource text(*std::get<std::unique_ptr<ByteSource>>(opened));
    InputLines lines(text);
    // Counts from 1 again for each input and includes the lines too long, so that a reported
    // number is the line's place in its own file.
    std::uint64_t number = 0;
    while (const std::optional<InputLine> line = lines.next()) {
        ++number;
        if (line->tooLong) {
            context.notCounted.add(name, number, InputLines::kTooLongReason);
            continue;
        }
        const LineReading reading = ReadSumLine(line->text, plain, colon);
        if (const auto *notCounted = std::get_if<NotCounted>(&reading)) {
            context.notCounted.add(name, number, notCounted->reason);
        }
        // A NotCounted reading is passed on too; only a line too long never reaches the sum.
        sum.add(reading);
    }
    // The loop ends whenever next() gives nothing, which does not say why, so a failure has to be
    // asked for before the input counts as read to its end.
    if (lines.failure()) {
        return name + ": " + *lines.failure();
    }
    return std::nullopt;
}

// The total and its texts, the lines counted and their average. A total
// too large shows none of its numbers, and no average is shown of no line.
CountedAnswer SumAnswer(const ExactSum &sum) {
    const std::optional<SumTexts> texts = ShowSum(sum);
    if (!texts) {
        // Keeps the same names in the same order as the full answer, so the JSON members do not
        // change. The plain form prints the total's line alone, and the false makes the status 1
        // even if every line was counted.
        return {NamedLines({{"total", kTooLargeTotal},
                            {"hours", NoValue{}},
                            {"minutes", NoValue{}},
                            {"seconds", NoValue{}},
                            {"lines", NoValue{}},
                            {"average", NoValue{}}}),
                false};
    }
    // For 1:30:45, 2h 15m and 45m the seconds are 5445 + 8100 + 2700 = 16245, shown as 4:30:45,
    // and the average over 3 lines is 5415 seconds, 1:30:15.
    return {NamedLines({{"total", texts->total},
                        {"hours", texts->inHours},
                        {"minutes", texts->inMinutes},
                        {"seconds", texts->inSeconds},
                        {"lines", sum.count()},
                        {"average", texts->average ? PrintedValue(*texts->average) : NoValue{}}})};
}

} // namespace

// The Time Sum: the files, or standard input, as the lines of one list.
void AddSumCommand(CommandLine &line) {
    // The options write into these operands and the action reads them later, after this function
    // has returned; the action's copy of the pointer keeps them alive until then.
    const auto operands = std::make_shared<Operands>();
    CLI::App &command =
        line.add({.name = "sum",
                  .operands = "[FILE...]",
                  .summary = "The exact total of a list of durations, one a line",
                  .example = "",
                  .printed = "total 4:30:45\nhours 4.5125\nminutes 270.75\nseconds 16245\nlines 3\n"
                             "average 1:30:15",
                  .input = R"(1:30:45\n2h 15m\n45m\n)"},
                 [operands](ActionContext &context) -> Outcome {
                     const PlainNumbers plain = PlainNumbersOf(operands->plain);
                     // Decides how two parts are read: 3:45 is 13500 seconds as hours and minutes,
                     // but 225 as minutes and seconds.
                     const ColonTimes colon =
                         ColonTimesNamed(operands->colon).value_or(ColonTimes::HoursMinutes);
                     const std::vector<std::string> names =
                         operands->files.empty()
                             ? std::vector<std::string>{std::string(kStandardInput)}
                             : operands->files;
                     ExactSum sum;
                     for (const std::string &name : names) {
                         if (std::optional<std::string> unreadable =
                                 AddLines(name, plain, colon, context, sum)) {
                             // Drops what was summed so far and leaves the remaining files
                             // unopened.
                             return UnreadableInput{std::move(*unreadable)};
                         }
                     }
                     return SumAnswer(sum);
                 });
    command.add_option("FILE", operands->files,
                       "The files to read in turn, as one list;\nstandard input for - and when "
                       "none is given");
    // A transform, unlike a check, writes the listed spelling back: "Hours" is stored as "hours",
    // which the exact lookup in PlainNumbersOf needs.
    command
        .add_option("--plain", operands->plain,
                    "What a number without a unit, as 7.5,\ncounts; by default its line is not "
                    "counted")
        ->type_name("hours|minutes|seconds")
        ->transform(
            CLI::IsMember({"hours", "minutes", "seconds"}, CLI::ignore_case).description(""));
    // The accepted names come from kColonTimesForms, but the type name and the help are fixed
    // texts to be changed along with that table.
    command
        .add_option("--colon", operands->colon,
                    "What the two parts of 3:45 are: hours and\nminutes (h:mm, the default) or "
                    "minutes and\nseconds (m:ss); three parts are always h:mm:ss")
        ->type_name("h:mm|m:ss")
        ->transform(CLI::IsMember(ColonTimesNames(), CLI::ignore_case).description(""));
}

} // namespace hourvane::cli
