/*
 * Turns a sheet's tallied totals, its settings and the clock strip's typed fields into the texts
 * and switches a window shows. ShownFor reads both thresholds once and passes them to ShownTotals,
 * which needs their problems to decide whether regular and overtime may appear. ShownClock works
 * out the strip's two rows separately, and both write to one shared note. ShownRow and
 * RowDescription handle a single row, the second building on the first. Text that does not read
 * becomes a reason to show, not an error to the caller.
 */
#include "shown/timesheet_shown.h"

#include "shown/sum_shown.h"
#include "sum/show_sum.h"
#include "timesheet/clock_arithmetic.h"
#include "timesheet/sheet_duration.h"
#include "timesheet/sheet_texts.h"

#include <variant>

namespace hourvane {
namespace {

// Spaces and tabs alone count as blank, and so does an empty text, where the search also finds
// nothing.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string Problem(std::string_view name, std::string_view reason) {
    return std::string(name).append(": ").append(reason);
}

// The separator goes in only between two problems, so callers can pass an empty one without
// testing it: "daily: ..." and "weekly: ..." join with one "; ", and either alone has none.
void AppendNote(std::string &note, std::string_view more) {
    if (more.empty()) {
        return;
    }
    if (!note.empty()) {
        note.append("; ");
    }
    note.append(more);
}

// Each line ends in a newline, the last one included, so lines can be appended in any number
// without a separator.
void AppendLine(std::string &lines, std::string_view name, std::string_view value) {
    lines.append(name).append(" ").append(value).append("\n");
}

// Why a field typed into does not read; a field still empty is only not
// yet typed, and says nothing.
template <typename Check, typename Refusal>
void NoteProblem(std::string_view name, std::string_view text, const Check &check,
                 std::string &note) {
    // Refusal appears in no parameter and cannot be deduced, so callers name both template
    // arguments. It must be the alternative of Check that carries the reason.
    if (const auto *refused = std::get_if<Refusal>(&check); refused != nullptr && !IsBlank(text)) {
        AppendNote(note, Problem(name, refused->reason));
    }
}

// The time reached from a time by a step, once both read.
void ShowReached(const ClockInputs &inputs, ClockShown &shown) {
    const TimeCheck time = ReadClockTime(inputs.time);
    NoteProblem<TimeCheck, NotATime>("time", inputs.time, time, shown.note);
    // The sign is the choice beside the field, so the field holds none: a
    // sign typed there is refused with its reason, not read against the
    // choice.
    const DurationCheck duration = ReadUnsignedDuration(inputs.duration);
    NoteProblem<DurationCheck, NotADuration>("duration", inputs.duration, duration, shown.note);
    const auto *from = std::get_if<TimeOfDay>(&time);
    const auto *by = std::get_if<std::int64_t>(&duration);
    // Either field may be blank or refused; a refusal is already in the note by now, so the result
    // just stays empty.
    if (from == nullptr || by == nullptr) {
        return;
    }
    // The duration was read without a sign, so negating it here is the one place where subtracting
    // takes effect. 22:30 plus 7:45 passes midnight and reaches 06:15 with a day offset of 1.
    const ClockReading reached = AddToClock(*from, inputs.subtract ? -*by : *by);
    shown.reached = ShowTimeOfDay(reached.microsecondsOfDay);
    shown.days = ShowDayOffset(reached.days);
}

// Both fields are checked before the span is worked out, so two bad times are both reported. 08:00
// to 15:45 gives "7:45:00".
void ShowSpan(const ClockInputs &inputs, ClockShown &shown) {
    const TimeCheck from = ReadClockTime(inputs.from);
    const TimeCheck to = ReadClockTime(inputs.to);
    NoteProblem<TimeCheck, NotATime>("from", inputs.from, from, shown.note);
    NoteProblem<TimeCheck, NotATime>("to", inputs.to, to, shown.note);
    const auto *start = std::get_if<TimeOfDay>(&from);
    const auto *end = std::get_if<TimeOfDay>(&to);
    if (start != nullptr && end != nullptr) {
        shown.span = ShowClock(SpanBetween(*start, *end));
    }
}

} // namespace

// There are three outcomes: blank gives neither value nor problem, a refused text gives a problem
// alone, and a duration gives microseconds alone, so eight hours is 28,800,000,000. An empty
// problem therefore means the field is usable, not that a threshold is set.
ThresholdShown ReadThreshold(std::string_view name, std::string_view text) {
    if (IsBlank(text)) {
        return {};
    }
    const DurationCheck read = ReadUnsignedDuration(text);
    if (const auto *refused = std::get_if<NotADuration>(&read)) {
        return {.microseconds = std::nullopt, .problem = Problem(name, refused->reason)};
    }
    return {.microseconds = std::get<std::int64_t>(read), .problem = {}};
}

// The problems are dropped here, so the rules alone cannot tell an unreadable threshold from a
// blank one. ShownTotals needs the ThresholdShown values to make that difference.
SheetRules RulesOf(const SheetSettings &settings) {
    return {.rounding = settings.rounding,
            .overtime = {.daily = ReadThreshold("daily", settings.daily).microseconds,
                         .weekly = ReadThreshold("weekly", settings.weekly).microseconds}};
}

TotalsShown ShownTotals(const SheetTotals &totals, const ThresholdShown &daily,
                        const ThresholdShown &weekly) {
    const std::optional<SheetTotalsTexts> texts = ShowTotals(totals);
    // The note is all that is set here. With lines left empty, ShownFor turns copying off.
    if (!texts) {
        return {.note = std::string(kTotalsTooLarge)};
    }
    TotalsShown shown{.worked = texts->worked,
                      .workedHours = texts->workedHours,
                      .days = texts->days,
                      .rows = texts->rows};
    AppendLine(shown.lines, "worked", texts->worked);
    AppendLine(shown.lines, "hours", texts->workedHours);
    // A threshold that does not read would make regular and overtime
    // figures of rules the user did not give.
    const bool thresholdsRead = daily.problem.empty() && weekly.problem.empty();
    AppendNote(shown.note, daily.problem);
    AppendNote(shown.note, weekly.problem);
    // All four texts must be present before any is dereferenced.
    if (thresholdsRead && texts->regular && texts->regularHours && texts->overtime &&
        texts->overtimeHours) {
        shown.regular = *texts->regular;
        shown.regularHours = *texts->regularHours;
        shown.overtime = *texts->overtime;
        shown.overtimeHours = *texts->overtimeHours;
        AppendLine(shown.lines, "regular", shown.regular);
        AppendLine(shown.lines, "regular_hours", shown.regularHours);
        AppendLine(shown.lines, "overtime", shown.overtime);
        AppendLine(shown.lines, "overtime_hours", shown.overtimeHours);
    } else if (thresholdsRead) {
        shown.refusal = std::string(kWeeklyNeedsDates);
        shown.regular = shown.refusal;
        shown.overtime = shown.refusal;
        shown.lines = shown.refusal + "\n";
        return shown;
    }
    AppendLine(shown.lines, "days", texts->days);
    AppendLine(shown.lines, "rows", texts->rows);
    return shown;
}

// The order of the two calls is the order of the note: problems of time and duration come before
// those of from and to.
ClockShown ShownClock(const ClockInputs &inputs) {
    ClockShown shown;
    ShowReached(inputs, shown);
    ShowSpan(inputs, shown);
    return shown;
}

RowShown ShownRow(const RowReading &reading, Rounding rounding) {
    if (const auto *refusal = std::get_if<RowRefusal>(&reading)) {
        return {.worked = kNotCountedMark,
                .nextDay = {},
                .reason = RowReasonText(*refusal),
                .notCounted = true};
    }
    if (const auto *row = std::get_if<SheetRow>(&reading)) {
        // Rounding is applied to the shown time alone; the reading keeps its exact value.
        return {.worked = ShowClock(Rounded(row->worked, rounding)),
                .nextDay = row->nextDay ? std::string(kNextDayMark) : std::string(),
                .reason = {},
                .notCounted = false};
    }
    // A blank row or a note leaves its computed cells empty and is not marked as refused.
    return {};
}

std::string RowDescription(std::size_t row, const RowReading &reading, Rounding rounding) {
    std::string description = "Row " + std::to_string(row + 1) + ": ";
    // Blank rows are answered before ShownRow is asked, since its empty result would otherwise be
    // spoken as "worked " with no time.
    if (const auto *blank = std::get_if<BlankLine>(&reading)) {
        return description.append(blank->note ? "note" : "blank");
    }
    const RowShown shown = ShownRow(reading, rounding);
    if (shown.notCounted) {
        return description.append("not counted, ").append(shown.reason);
    }
    description.append("worked ").append(shown.worked);
    if (!shown.nextDay.empty()) {
        description.append(", ").append(shown.nextDay);
    }
    return description;
}

// The totals come in already tallied, so they should belong to these same settings: only the
// threshold problems are worked out here, and nothing is tallied again.
TimesheetShown ShownFor(const SheetTotals &totals, const SheetSettings &settings,
                        const ClockInputs &clock, SheetUse use) {
    const ThresholdShown daily = ReadThreshold("daily", settings.daily);
    const ThresholdShown weekly = ReadThreshold("weekly", settings.weekly);
    TimesheetShown shown{.settings = settings,
                         .totals = ShownTotals(totals, daily, weekly),
                         .dailyProblem = daily.problem,
                         .weeklyProblem = weekly.problem,
                         .clock = ShownClock(clock),
                         .use = use};
    // A refusal fills lines too, so its message can be copied; a total too large to show leaves
    // nothing to copy.
    shown.canCopyTotals = !shown.totals.lines.empty();
    // Export looks at the tally itself, so an unreadable threshold or a refusal does not turn it
    // off.
    shown.canExport = totals.rows > 0 && !totals.tooLarge;
    // Any use but Kept locks the sheet and offers the takeover. The choice below has two notes, so
    // a further SheetUse would get the second one unless it is given its own.
    if (use != SheetUse::Kept) {
        shown.sheetNote = std::string(use == SheetUse::OpenElsewhere ? kSheetOpenElsewhere
                                                                     : kSheetStillOpenElsewhere);
        shown.readOnly = true;
        shown.canTakeOver = true;
    }
    return shown;
}

} // namespace hourvane
