// Any bytes as a timesheet's file, under any rounding and thresholds: every
// line reads without harm, a counted row's worked time is its span less its
// break, above 0 and at most 24 h, and rounded it stays within [0, 24 h]
// and within a step; a note changes nothing; the totals are the rows'
// worked time, days and weeks worked out here afresh, and so are their
// texts, which never show "nan", "inf" or a minus; taking rows back leaves
// the tally of the rows left. The sheet opened into the table's cells reads
// as the command line reads its lines; saved as Save As writes it, the
// table, opened so or holding the same text as kept cells apart by tabs,
// reads back to the same rows, notes and totals, and no row not counted
// becomes one.
//
// Input: four bytes choosing the rules ('0' no rounding, '1' to '7' one of
// kRoundingSteps; '0' to '2' the mode; '0' to '5' a daily and '0' to '5' a
// weekly threshold of the tables below, '0' none), then the file's bytes,
// read as the command line and Open read a file: "5022" "2026-01-05 9am-5pm\n".

#include "date/date_facts.h"
#include "fuzz_input.h"
#include "invariants.h"
#include "shared/ascii.h"
#include "sum/line_reading.h"
#include "sum/list_text.h"
#include "sum/show_sum.h"
#include "sum/sum_limits.h"
#include "timesheet/sheet_cells.h"
#include "timesheet/sheet_row.h"
#include "timesheet/sheet_rules.h"
#include "timesheet/sheet_tally.h"
#include "timesheet/sheet_texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using hourvane::BlankLine;
using hourvane::CellsOfLine;
using hourvane::CountedEntry;
using hourvane::DecodeListText;
using hourvane::kMicrosecondsPerHour;
using hourvane::kMicrosecondsPerMinute;
using hourvane::kMicrosecondsPerSecond;
using hourvane::kRoundingSteps;
using hourvane::kSecondsPerDay;
using hourvane::LineReading;
using hourvane::ReadKeptSheet;
using hourvane::ReadRowFields;
using hourvane::ReadRowLine;
using hourvane::ReadSumLine;
using hourvane::Rounded;
using hourvane::Rounding;
using hourvane::RoundingMode;
using hourvane::RowReading;
using hourvane::RowReasonText;
using hourvane::RowRefusal;
using hourvane::SavedSheetText;
using hourvane::SheetCells;
using hourvane::SheetRow;
using hourvane::SheetRules;
using hourvane::SheetTally;
using hourvane::SheetTotals;
using hourvane::SheetTotalsTexts;
using hourvane::ShowClock;
using hourvane::ShowTotals;
using hourvane::TrimBlanks;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;

constexpr std::int64_t kDay = kSecondsPerDay * kMicrosecondsPerSecond;

// The thresholds a run may choose, in microseconds; the first is none. Odd
// ones among them, so that a day's or a week's overtime is not always whole.
constexpr std::array<std::optional<std::int64_t>, 6> kDailyChoices = {
    std::nullopt,
    0,
    8 * kMicrosecondsPerHour,
    7 * kMicrosecondsPerHour + 30 * kMicrosecondsPerMinute,
    8 * kMicrosecondsPerHour - kMicrosecondsPerSecond / 2,
    kDay,
};
constexpr std::array<std::optional<std::int64_t>, 6> kWeeklyChoices = {
    std::nullopt,
    0,
    40 * kMicrosecondsPerHour,
    37 * kMicrosecondsPerHour + 30 * kMicrosecondsPerMinute,
    8 * kMicrosecondsPerHour,
    7 * kDay,
};

SheetRules TakeRules(FuzzInput &input) {
    constexpr int kRoundingChoices = static_cast<int>(kRoundingSteps.size()) + 1;
    static_assert(kRoundingChoices == 8, "'0' to '7' choose the rounding");
    const int step = input.takeChoice(kRoundingChoices);
    const auto mode = static_cast<RoundingMode>(input.takeChoice(3));
    SheetRules rules;
    rules.rounding = {step == 0 ? 0 : kRoundingSteps[static_cast<std::size_t>(step - 1)], mode};
    rules.overtime.daily = kDailyChoices[static_cast<std::size_t>(input.takeChoice(6))];
    rules.overtime.weekly = kWeeklyChoices[static_cast<std::size_t>(input.takeChoice(6))];
    return rules;
}

// The lines of a decoded text, each ended by "\n" but perhaps the last.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

const SheetRow *CountedRow(const RowReading &reading) {
    return std::get_if<SheetRow>(&reading);
}

void RequireRounded(const SheetRow &row, Rounding rounding, std::string_view line) {
    const std::int64_t rounded = Rounded(row.worked, rounding);
    Require(0 <= rounded && rounded <= kDay, "a rounded row lies within [0, 24 h]", line);
    if (!rounding.isOn()) {
        Require(rounded == row.worked, "a row is its own without rounding", line);
        return;
    }
    const std::int64_t step = rounding.stepMinutes * kMicrosecondsPerMinute;
    Require(rounded % step == 0, "a rounded row is a whole number of steps", line);
    const std::int64_t change = rounded - row.worked;
    switch (rounding.mode) {
    case RoundingMode::Nearest:
        Require(-step / 2 < change && change <= step / 2, "nearest moves at most half a step",
                line);
        break;
    case RoundingMode::Up:
        Require(0 <= change && change < step, "up moves less than a step, upward", line);
        break;
    case RoundingMode::Down:
        Require(-step < change && change <= 0, "down moves less than a step, downward", line);
        break;
    }
}

void RequireRowInvariants(std::string_view line, const RowReading &reading, Rounding rounding) {
    if (const auto *refusal = std::get_if<RowRefusal>(&reading)) {
        const std::string reason = RowReasonText(*refusal);
        Require(!reason.empty() && reason.find('\n') == std::string::npos,
                "a row not counted has a one-line reason", line);
    }
    if (const SheetRow *row = CountedRow(reading)) {
        Require(!row->in.isEndOfDay(), "a row never begins at 24:00", line);
        Require(0 <= row->in.seconds && row->out.seconds <= kSecondsPerDay,
                "in and out are times of day", line);
        Require(row->nextDay == (row->out < row->in), "+1 day exactly when out is earlier", line);
        const std::int64_t span =
            (row->out.seconds - row->in.seconds + (row->nextDay ? kSecondsPerDay : 0)) *
            kMicrosecondsPerSecond;
        Require(row->worked == span - row->breakMicroseconds.value_or(0),
                "worked time is the span less the break", line);
        Require(0 < row->worked && row->worked <= kDay, "worked time lies within (0, 24 h]", line);
        RequireRounded(*row, rounding, line);
    }
    // A note is taken off before the row is read.
    const std::string noted = std::string(line) + " \t# 9:00 17:00, 1h";
    const RowReading expected =
        std::holds_alternative<BlankLine>(reading) ? RowReading{BlankLine{.note = true}} : reading;
    Require(ReadRowLine(noted) == expected, "a note changes nothing", line);
}

// The totals worked out here from the rows alone, day by day and week by
// week, as the tally must keep them however rows come and go.
SheetTotals FreshTotals(const std::vector<SheetRow> &rows, const SheetRules &rules) {
    SheetTotals totals;
    std::map<hourvane::SerialDay, std::int64_t> dated;
    std::vector<std::int64_t> undated;
    for (const SheetRow &row : rows) {
        const std::int64_t worked = Rounded(row.worked, rules.rounding);
        totals.worked += worked;
        if (row.date) {
            dated[row.date->serialDay()] += worked;
        } else {
            undated.push_back(worked);
        }
    }
    totals.rows = static_cast<std::int64_t>(rows.size());
    totals.days = static_cast<std::int64_t>(dated.size() + undated.size());
    const auto &[daily, weekly] = rules.overtime;
    totals.weeklyNeedsDates = weekly.has_value() && !undated.empty();

    const auto above = [](std::int64_t worked, std::optional<std::int64_t> threshold) {
        return threshold ? std::max<std::int64_t>(0, worked - *threshold) : 0;
    };
    for (const std::int64_t worked : undated) {
        totals.overtime += above(worked, daily);
    }
    std::map<std::pair<int, int>, std::int64_t> weeksRegular;
    for (const auto &[day, worked] : dated) {
        const std::int64_t overtime = above(worked, daily);
        totals.overtime += overtime;
        const hourvane::IsoWeek week =
            hourvane::AboutDate(*hourvane::Date::OfSerialDay(day)).isoWeek;
        weeksRegular[{week.year, week.week}] += worked - overtime;
    }
    for (const auto &[week, regular] : weeksRegular) {
        totals.overtime += above(regular, weekly);
    }
    totals.regular = totals.worked - totals.overtime;
    return totals;
}

void RequireTotals(const SheetTotals &totals, const SheetTotals &fresh) {
    Require(!totals.tooLarge, "a sheet of a page's rows is never too large");
    Require(totals.worked == fresh.worked, "worked is the rows' rounded worked time");
    Require(totals.rows == fresh.rows, "rows are the rows counted");
    Require(totals.days == fresh.days, "days are the rows' dates and each row without one");
    Require(totals.weeklyNeedsDates == fresh.weeklyNeedsDates,
            "a weekly threshold wants dates exactly when a row has none");
    if (!totals.weeklyNeedsDates) {
        Require(totals.overtime == fresh.overtime, "overtime is the days' and the weeks'");
        Require(totals.regular == fresh.regular, "regular is worked less overtime");
    }
}

// Decimal hours to two places, half away from zero, worked out here.
std::string Hundredths(std::int64_t microseconds) {
    constexpr std::int64_t kHundredth = kMicrosecondsPerHour / 100;
    const std::int64_t hundredths = (microseconds + kHundredth / 2) / kHundredth;
    const std::int64_t cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

void RequireDuration(const std::string &clock, const std::string &hours,
                     std::int64_t microseconds) {
    // Digits, colons and a period alone: no minus, "nan" or "inf".
    for (const std::string *text : {&clock, &hours}) {
        Require(text->find_first_not_of("0123456789:.") == std::string::npos,
                "a total shows digits alone", *text);
    }
    Require(clock == ShowClock(microseconds), "a total is shown as the Time Sum's", clock);
    Require(ReadSumLine(clock) == LineReading{CountedEntry{microseconds}},
            "a total shown reads back to its microseconds", clock);
    Require(hours == Hundredths(microseconds), "decimal hours come from the exact total", hours);
}

void RequireShownTotals(const SheetTotals &totals) {
    const std::optional<SheetTotalsTexts> texts = ShowTotals(totals);
    Require(texts.has_value(), "totals below the limit are shown");
    RequireDuration(texts->worked, texts->workedHours, totals.worked);
    const bool known = !totals.weeklyNeedsDates;
    Require(texts->regular.has_value() == known && texts->regularHours.has_value() == known &&
                texts->overtime.has_value() == known && texts->overtimeHours.has_value() == known,
            "regular and overtime are shown exactly when known");
    if (known) {
        RequireDuration(*texts->regular, *texts->regularHours, totals.regular);
        RequireDuration(*texts->overtime, *texts->overtimeHours, totals.overtime);
    }
    Require(texts->days == std::to_string(totals.days), "the days as counted", texts->days);
    Require(texts->rows == std::to_string(totals.rows), "the rows as counted", texts->rows);
}

SheetTotals TallyOf(const std::vector<SheetRow> &rows, const SheetRules &rules) {
    SheetTally tally(rules);
    for (const SheetRow &row : rows) {
        tally.add(row);
    }
    return tally.totals();
}

// Rows taken back in another order than they came leave the tally of the
// rows that stay.
void RequireTakenBack(const std::vector<RowReading> &readings, const SheetRules &rules) {
    SheetTally tally(rules);
    for (const RowReading &reading : readings) {
        tally.add(reading);
    }
    std::vector<SheetRow> staying;
    for (std::size_t i = readings.size(); i-- > 0;) {
        if (i % 2 == 1) {
            tally.remove(readings[i]);
        } else if (const SheetRow *row = CountedRow(readings[i])) {
            staying.push_back(*row);
        }
    }
    Require(tally.totals() == TallyOf(staying, rules), "rows taken back leave the rest's tally");
}

// The sheet opened into the table, as Open fills it: a row the command line
// counts reads the same from the cells.
std::vector<SheetCells> OpenedCells(const std::vector<std::string_view> &lines) {
    std::vector<SheetCells> cells;
    for (const std::string_view line : lines) {
        cells.push_back(CellsOfLine(line));
        const RowReading asLine = ReadRowLine(line);
        if (CountedRow(asLine) != nullptr) {
            Require(ReadRowFields(cells.back().fields()) == asLine,
                    "a row counted reads the same in the table", line);
        }
    }
    return cells;
}

// A table's rows saved as Save As writes them, then read again as the
// command line reads the file and as Open fills the table from it.
void RequireSavedReadsBack(const std::vector<SheetCells> &cells, const SheetRules &rules) {
    const std::string saved = SavedSheetText(cells);
    Require(saved.empty() || saved.back() == '\n', "every saved row ends with a line feed", saved);
    const std::vector<std::string_view> savedLines = LinesOf(saved);
    Require(savedLines.size() == cells.size(), "one saved line a row", saved);
    std::vector<SheetRow> inTable;
    std::vector<SheetRow> readBack;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string_view line = savedLines[i];
        const RowReading before = ReadRowFields(cells[i].fields());
        const RowReading after = ReadRowLine(line);
        const SheetCells reopened = CellsOfLine(line);
        const RowReading reopenedReading = ReadRowFields(reopened.fields());
        if (CountedRow(before) == nullptr) {
            Require(CountedRow(after) == nullptr && CountedRow(reopenedReading) == nullptr,
                    "a row not counted is not counted once saved", line);
            continue;
        }
        Require(after == before, "a counted row saved reads back as itself", line);
        Require(reopenedReading == before, "a counted row saved opens as itself", line);
        // Blanks around a note are not kept, as a line's note has none.
        Require(reopened.note == TrimBlanks(cells[i].note),
                "a counted row's note is saved as it was", line);
        inTable.push_back(*CountedRow(before));
        readBack.push_back(*CountedRow(after));
    }
    Require(TallyOf(readBack, rules) == TallyOf(inTable, rules),
            "the saved sheet has the table's totals");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const SheetRules rules = TakeRules(input);
    const std::string text = DecodeListText(input.rest()).text;
    const std::vector<std::string_view> lines = LinesOf(text);

    std::vector<RowReading> readings;
    std::vector<SheetRow> counted;
    SheetTally tally(rules);
    for (const std::string_view line : lines) {
        readings.push_back(ReadRowLine(line));
        RequireRowInvariants(line, readings.back(), rules.rounding);
        if (const SheetRow *row = CountedRow(readings.back())) {
            counted.push_back(*row);
            tally.add(*row);
        }
    }
    const SheetTotals totals = tally.totals();
    RequireTotals(totals, FreshTotals(counted, rules));
    RequireShownTotals(totals);
    RequireTakenBack(readings, rules);
    RequireSavedReadsBack(OpenedCells(lines), rules);
    // The same text as the cells the window keeps, apart by tabs: any
    // texts typed into the table's cells.
    RequireSavedReadsBack(ReadKeptSheet(text), rules);
    return 0;
}
