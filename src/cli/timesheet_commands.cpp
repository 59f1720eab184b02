#include "cli/command_line.h"
#include "cli/input_lines.h"
#include "cli/list_text_source.h"
#include "cli/not_counted_lines.h"
#include "cli/operand.h"
#include "cli/subcommands.h"
#include "platform/console_io.h"
#include "shared/messages.h"
#include "sum/show_sum.h"
#include "timesheet/clock_arithmetic.h"
#include "timesheet/sheet_csv.h"
#include "timesheet/sheet_duration.h"
#include "timesheet/sheet_row.h"
#include "timesheet/sheet_rules.h"
#include "timesheet/sheet_tally.h"
#include "timesheet/sheet_texts.h"
#include "timesheet/timesheet_reasons.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hourvane::cli {
namespace {

// The title of the weekly refusal in JSON: the window shows the message in
// its totals, not in a box of its own.
constexpr std::string_view kTimesheetTitle = "Timesheet";

// The CSV is written in blocks of about this size as its rows are read.
constexpr std::size_t kCsvBlock = std::size_t{64} << 10;

// "15", "15,up": a step of kRoundingSteps, and a mode of kRoundingModeNames
// in any case, nearest when none is named.
std::optional<Rounding> ReadRounding(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::string_view step = text.substr(0, comma);
    int minutes = 0;
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), minutes);
    if (error != std::errc() || end != step.data() + step.size() ||
        std::find(kRoundingSteps.begin(), kRoundingSteps.end(), minutes) == kRoundingSteps.end()) {
        return std::nullopt;
    }
    Rounding rounding{.stepMinutes = minutes};
    if (comma == std::string_view::npos) {
        return rounding;
    }
    const std::optional<RoundingMode> mode = RoundingModeNamed(text.substr(comma + 1));
    if (!mode) {
        return std::nullopt;
    }
    rounding.mode = *mode;
    return rounding;
}

// Says the steps and the modes from their tables: "the step is 1, 5, ... or
// 60 minutes, and after a comma nearest (the default), up or down, as 15,up".
std::optional<std::string> RoundingReason(std::string_view) {
    const auto separator = [](std::size_t i, std::size_t size) {
        return i == 0 ? "" : i + 1 == size ? " or " : ", ";
    };
    std::string reason = "the step is ";
    for (std::size_t i = 0; i < kRoundingSteps.size(); ++i) {
        reason += separator(i, kRoundingSteps.size()) + std::to_string(kRoundingSteps[i]);
    }
    reason += " minutes, and after a comma ";
    for (std::size_t i = 0; i < kRoundingModeNames.size(); ++i) {
        reason += separator(i, kRoundingModeNames.size());
        reason += kRoundingModeNames[i].name;
        reason += i == 0 ? " (the default)" : "";
    }
    return reason + ", as 15,up";
}

constexpr Reading<Rounding> kRoundingReading{
    .read = ReadRounding, .reason = "", .reasonFor = RoundingReason};

// A threshold given: set, to the duration read.
std::optional<std::optional<std::int64_t>> ReadThreshold(std::string_view text) {
    const DurationCheck check = ReadUnsignedDuration(text);
    if (const auto *duration = std::get_if<std::int64_t>(&check)) {
        return std::optional<std::int64_t>(*duration);
    }
    return std::nullopt;
}

// The reader's reason, which says how to write it.
std::optional<std::string> DurationReason(std::string_view text) {
    return std::string(std::get<NotADuration>(ReadUnsignedDuration(text)).reason);
}

constexpr Reading<std::optional<std::int64_t>> kThresholdReading{
    .read = ReadThreshold, .reason = "", .reasonFor = DurationReason};

// The CSV as its rows are read: written out in blocks, or held until the
// totals say whether it is printed at all.
class CsvOutput {
public:
    // Streams to `out` when given; otherwise holds everything.
    explicit CsvOutput(std::ostream *out)
        : out_(out) {
        append(CsvStart());
    }

    void add(const SheetRow &row, std::int64_t worked, std::string_view note) {
        append(CsvLine(row, worked, note));
        if (out_ != nullptr && text_.size() >= kCsvBlock) {
            write(*out_);
        }
    }

    void write(std::ostream &out) {
        out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    // A line ended by CR LF, where standard output writes its LF as CR LF
    // by itself ended by LF alone, so that it ends in one CR LF there too.
    void append(std::string_view line) {
        if (kStandardOutputWritesCrLf && line.ends_with("\r\n")) {
            text_.append(line.substr(0, line.size() - 2)) += '\n';
        } else {
            text_ += line;
        }
    }

    std::ostream *out_;
    std::string text_;
};

struct SheetOperands {
    SheetRules rules;
    bool csv = false;
    std::vector<std::string> files;
};

// The note of a counted row, which its reading does not keep.
std::string_view NoteOf(std::string_view line) {
    const SplitRow split = SplitRowLine(line);
    const auto *fields = std::get_if<RowFields>(&split);
    return fields != nullptr ? fields->note : std::string_view();
}

// Adds the rows of one file or of standard input to the tally, and to the
// CSV when there is one, reporting each row not counted; the reason when the
// input cannot be read.
std::optional<std::string> AddRows(const std::string &name, ActionContext &context,
                                   SheetTally &tally, CsvOutput *csv) {
    std::variant<std::unique_ptr<ByteSource>, std::string> opened = context.input.open(name);
    if (const auto *why = std::get_if<std::string>(&opened)) {
        return name + ": " + *why;
    }
    ListTextSource text(*std::get<std::unique_ptr<ByteSource>>(opened));
    InputLines lines(text);
    std::uint64_t number = 0;
    while (const std::optional<InputLine> line = lines.next()) {
        ++number;
        if (line->tooLong) {
            context.notCounted.add(name, number, InputLines::kTooLongReason);
            continue;
        }
        const RowReading reading = ReadRowLine(line->text);
        if (const auto *refusal = std::get_if<RowRefusal>(&reading)) {
            context.notCounted.addMade(name, number, RowReasonText(*refusal));
        } else if (const auto *row = std::get_if<SheetRow>(&reading); row && csv) {
            csv->add(*row, Rounded(row->worked, tally.rules().rounding), NoteOf(line->text));
        }
        tally.add(reading);
    }
    if (lines.failure()) {
        return name + ": " + *lines.failure();
    }
    return std::nullopt;
}

PrintedValue Printed(const std::optional<std::string> &text) {
    return text ? PrintedValue(*text) : NoValue{};
}

// The totals' lines; a worked time too large shows none of their numbers.
CountedAnswer TotalsAnswer(const SheetTotals &totals) {
    const std::optional<SheetTotalsTexts> texts = ShowTotals(totals);
    if (!texts) {
        return {NamedLines({{"worked", kTooLargeTotal},
                            {"hours", NoValue{}},
                            {"regular", NoValue{}},
                            {"regular_hours", NoValue{}},
                            {"overtime", NoValue{}},
                            {"overtime_hours", NoValue{}},
                            {"days", NoValue{}},
                            {"rows", NoValue{}}}),
                false};
    }
    return {NamedLines({{"worked", texts->worked},
                        {"hours", texts->workedHours},
                        {"regular", Printed(texts->regular)},
                        {"regular_hours", Printed(texts->regularHours)},
                        {"overtime", Printed(texts->overtime)},
                        {"overtime_hours", Printed(texts->overtimeHours)},
                        {"days", totals.days},
                        {"rows", totals.rows}})};
}

Outcome SheetOutcome(const SheetOperands &operands, ActionContext &context) {
    const std::vector<std::string> names =
        operands.files.empty() ? std::vector<std::string>{std::string(kStandardInput)}
                               : operands.files;
    // A file that does not open stops the run before any CSV is written.
    for (const std::string &name : names) {
        if (name == kStandardInput) {
            continue;
        }
        auto opened = context.input.open(name);
        if (const auto *why = std::get_if<std::string>(&opened)) {
            return UnreadableInput{name + ": " + *why};
        }
    }
    // Weekly overtime may refuse the whole sheet at its end, and then no
    // CSV is printed: it is held until then.
    const bool held = operands.rules.overtime.weekly.has_value();
    std::optional<CsvOutput> csv;
    if (operands.csv) {
        csv.emplace(held ? nullptr : &context.out);
    }
    SheetTally tally(operands.rules);
    for (const std::string &name : names) {
        if (std::optional<std::string> unreadable =
                AddRows(name, context, tally, csv ? &*csv : nullptr)) {
            return UnreadableInput{std::move(*unreadable)};
        }
    }
    const SheetTotals totals = tally.totals();
    if (totals.weeklyNeedsDates) {
        return CountedRefusal{{.message = kWeeklyNeedsDates, .title = kTimesheetTitle}};
    }
    if (csv) {
        csv->write(context.out);
        return CountedAnswer{};
    }
    return TotalsAnswer(totals);
}

// The hours worked of a timesheet's rows.
void AddTimesheetCommand(CommandLine &line) {
    const auto operands = std::make_shared<SheetOperands>();
    CLI::App &command =
        line.add({.name = "timesheet",
                  .operands = "[FILE...]",
                  .summary = "Hours worked from clock times, one row a line, with overtime",
                  .example = "--daily 8h",
                  .printed = "worked 17:30:00\nhours 17.50\nregular 16:00:00\nregular_hours 16.00\n"
                             "overtime 1:30:00\novertime_hours 1.50\ndays 2\nrows 2",
                  .input = R"(2026-01-05 9:00 17:30 30m\n2026-01-06 22:30 08:00\n)"},
                 [operands](ActionContext &context) { return SheetOutcome(*operands, context); });
    command.add_option("FILE", operands->files,
                       "The files to read in turn, as one sheet;\nstandard input for - and when "
                       "none is given");
    AddOperand(command, "--round", operands->rules.rounding, kRoundingReading,
               "Round each row's worked time, after its\nbreak, to 1, 5, 6, 10, 15, 30 or 60 "
               "minutes,\nto the nearest (a half step up), up or down")
        ->type_name("STEP[,MODE]");
    AddOperand(command, "--daily", operands->rules.overtime.daily, kThresholdReading,
               "Count a day's worked time above this as\novertime: 8h, 7h 30m, 7:30")
        ->type_name("DURATION");
    AddOperand(command, "--weekly", operands->rules.overtime.weekly, kThresholdReading,
               "Count an ISO week's regular time above\nthis as overtime: 40h; every row needs "
               "a date")
        ->type_name("DURATION");
    command.add_flag("--csv", operands->csv,
                     "Print the counted rows as CSV for a\nspreadsheet instead of the totals");
    // The program's --json, which this command's options do not hold.
    const CLI::Option *json = command.get_parent()->get_option("--json");
    command.callback([operands, json] {
        if (operands->csv && json->count() > 0) {
            throw CLI::ValidationError(
                "--csv and --json: the rows are printed as one or the other");
        }
    });
}

// A TIME operand: ReadClockTime's reading of a time's shape, whose numbers
// the action refuses when they make none ("25:00"); any other text is a
// usage error that says what is wrong with it.
std::optional<TimeCheck> ReadTimeShape(std::string_view text) {
    const TimeCheck check = ReadClockTime(text);
    if (const auto *notATime = std::get_if<NotATime>(&check); notATime && !notATime->rightShape) {
        return std::nullopt;
    }
    return check;
}

std::optional<std::string> TimeReason(std::string_view text) {
    return std::string(std::get<NotATime>(ReadClockTime(text)).reason);
}

constexpr Reading<TimeCheck> kClockTimeReading{
    .read = ReadTimeShape, .reason = "", .reasonFor = TimeReason};

// What follows the time: a duration to add, signed, or a time to reach.
using ClockStep = std::variant<std::int64_t, TimeCheck>;

bool IsSigned(std::string_view text) {
    return !text.empty() && (text.front() == '+' || text.front() == '-');
}

std::optional<ClockStep> ReadClockStep(std::string_view text) {
    if (IsSigned(text)) {
        const DurationCheck duration = ReadSignedDuration(text);
        if (const auto *microseconds = std::get_if<std::int64_t>(&duration)) {
            return *microseconds;
        }
        return std::nullopt;
    }
    if (std::optional<TimeCheck> time = ReadTimeShape(text)) {
        return *time;
    }
    return std::nullopt;
}

std::optional<std::string> ClockStepReason(std::string_view text) {
    if (IsSigned(text)) {
        return std::string(std::get<NotADuration>(ReadSignedDuration(text)).reason);
    }
    // A text that is no time of any shape but reads as a duration ("1h")
    // wants its sign; one that is a time's near miss ("9:5", which the Time
    // Sum would read as 9 h 5 min) is told what is wrong with the time.
    const std::string_view timeReason = std::get<NotATime>(ReadClockTime(text)).reason;
    if (timeReason == kNotATimeReason &&
        std::holds_alternative<std::int64_t>(ReadUnsignedDuration(text))) {
        return "a duration is added after + and subtracted after -, as +" + std::string(text);
    }
    return std::string(timeReason);
}

constexpr Reading<ClockStep> kClockStepReading{
    .read = ReadClockStep, .reason = "", .reasonFor = ClockStepReason};

// A time of day plus or minus a duration, or the span from one to another.
void AddClockCommand(CommandLine &line) {
    struct Operands {
        TimeCheck from;
        ClockStep to;
    };
    const auto operands = std::make_shared<Operands>();
    CLI::App &command = line.add(
        {.name = "clock",
         .operands = "FROM +DURATION|-DURATION|TO",
         .summary = "The time of day a duration after or before a time, or between two",
         .example = "22:30 +7h45m",
         .printed = "time 06:15:00\ndays +1"},
        [operands](ActionContext &) -> Outcome {
            for (const TimeCheck *check :
                 {&operands->from, std::get_if<TimeCheck>(&operands->to)}) {
                if (const auto *notATime = check ? std::get_if<NotATime>(check) : nullptr) {
                    return Refusal{.message = notATime->reason, .title = kReminderTitle};
                }
            }
            const TimeOfDay from = std::get<TimeOfDay>(operands->from);
            if (const auto *to = std::get_if<TimeCheck>(&operands->to)) {
                return NamedLines(
                    {{"duration", ShowClock(SpanBetween(from, std::get<TimeOfDay>(*to)))}});
            }
            const ClockReading reached = AddToClock(from, std::get<std::int64_t>(operands->to));
            Answer answer = NamedLines({{"time", ShowTimeOfDay(reached.microsecondsOfDay)},
                                        {"days", ShowDayOffset(reached.days)}});
            // Signed in plain form, as the window shows it; a number in JSON.
            answer.json["days"] = reached.days;
            return answer;
        });
    AddOperand(command, "FROM", operands->from, kClockTimeReading,
               "The time of day: 9:30, 21:30:15, 9:30pm,\n9 am or 2130")
        ->required();
    AddOperand(command, "TO", operands->to, kClockStepReading,
               "A duration to add after + or to subtract\nafter -, as +7h45m or -0:30; or a "
               "time,\nfor the span from the first to it")
        ->required();
}

} // namespace

void AddTimesheetCommands(CommandLine &line) {
    AddTimesheetCommand(line);
    AddClockCommand(line);
}

} // namespace hourvane::cli
