/*
 * Checks the texts and flags shown for a list of durations, from the totals of the whole list down
 * to the reading of a single line. The list tests fill a SumLines with typed lines and compare
 * what ShownFor derives from it, so parsing, adding up and formatting are tested together. The
 * tests of ReadingText and LineDescription start later in that path: they hand over a finished
 * LineReading, so only its wording is tested. Durations in those readings are whole microseconds.
 */
#include "shared/printers.h"
#include "shown/sum_shown.h"
#include "sum/not_counted_reasons.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace hourvane {

// The enum values are cast to int because a scoped enum has no stream output of its own; a failure
// therefore names them by number. The flags are printed as words only when they are set.
void PrintTo(const SumShown &shown, std::ostream *out) {
    *out << "plain " << static_cast<int>(shown.plain) << ", colon " << static_cast<int>(shown.colon)
         << ", \"" << shown.total << "\" | \"" << shown.inHours << "\" | \"" << shown.inMinutes
         << "\" | \"" << shown.inSeconds << "\" | \"" << shown.linesCounted << "\" | \""
         << shown.average << "\", \"" << shown.notCounted << '"'
         << (shown.canGoToNotCounted ? ", go to" : "") << (shown.canCopyTotal ? ", copy" : "")
         << ", first set ";
    // The optional is tested before it is dereferenced. The reason for not sending is printed in
    // the place of the missing set.
    if (shown.firstSet) {
        PrintTo(*shown.firstSet, out);
    } else {
        *out << "none, \"" << shown.notSendable << '"';
    }
    *out << ", use " << static_cast<int>(shown.use) << ", note \"" << shown.listNote << '"'
         << (shown.listReadOnly ? ", read-only" : "") << (shown.canTakeOver ? ", take over" : "");
}

namespace {

// A list as typed, the settings it is read with, and all that has to be shown for it. The views
// point at string literals, which outlive the tests.
struct LinesRow {
    std::vector<std::string_view> lines;
    // Says what a number without a unit counts as. With Minutes, "7.5", "90" and "1h" give 7.5 +
    // 90 + 60 = 157.5 minutes, shown as 2:37:30, and an average of 52.5 minutes, shown as 0:52:30.
    PlainNumbers plain;
    // Carries the two settings as well as the totals, so a row with a setting other than the
    // default has to repeat it here or the comparison fails.
    SumShown shown;
    // Stands last with a default so that rows can leave it out. With MinutesSeconds "3:45" is 225
    // seconds and "90:30" is 5430, while the three-part "1:30:00" still is 5400; together they
    // make 11055 seconds, or 3:04:15.
    ColonTimes colon = ColonTimes::HoursMinutes;
};

void PrintTo(const LinesRow &row, std::ostream *out) {
    // Quotes keep an empty line visible in the failure text.
    for (const std::string_view line : row.lines) {
        *out << '"' << line << "\" ";
    }
    *out << "plain " << static_cast<int>(row.plain) << ", colon " << static_cast<int>(row.colon);
}

class SumShownForTest : public testing::TestWithParam<LinesRow> {};

// Blank lines, notes and refused lines stay out of the average. Of "1h # standup", "", "# lunch",
// "1,5h" and "-0:30" two lines count: 60 - 30 = 30 minutes, so the average is 15 minutes. Only
// "1,5h" is reported as not counted, because a blank line or a note is no mistake.
TEST_P(SumShownForTest, ShowsTheTotalsOfTheLinesRead) {
    const LinesRow &row = GetParam();
    SumLines lines(row.plain, row.colon);
    // The whole row goes in with one call before anything is read, so the totals are those of the
    // finished list.
    lines.replace(0, 0, row.lines);
    // Compares every shown field at once. For a total that is too large this also proves that the
    // hours, minutes, seconds, line count and average stay empty and that copying is off, while
    // the lines not counted are still reported.
    EXPECT_EQ(ShownFor(lines), row.shown) << testing::PrintToString(row);
}

// Send To Calculator has a first set only for a total the calculator takes:
// not a negative one, not one above its 999 hours.
INSTANTIATE_TEST_SUITE_P(Lists, SumShownForTest,
                         testing::Values(LinesRow{{""},
                                                  PlainNumbers::NotCounted,
                                                  {.total = "0:00:00",
                                                   .inHours = "0",
                                                   .inMinutes = "0",
                                                   .inSeconds = "0",
                                                   .linesCounted = "0",
                                                   .average = "",
                                                   .notCounted = "Not counted: 0 lines",
                                                   .canCopyTotal = true,
                                                   .firstSet = ShownTime{"0", "0", "0"}}},
                                         LinesRow{{"1:30:45", "2h 45m 30s"},
                                                  PlainNumbers::NotCounted,
                                                  {.total = "4:16:15",
                                                   .inHours = "4.270833",
                                                   .inMinutes = "256.25",
                                                   .inSeconds = "15375",
                                                   .linesCounted = "2",
                                                   .average = "2:08:07.5",
                                                   .notCounted = "Not counted: 0 lines",
                                                   .canCopyTotal = true,
                                                   .firstSet = ShownTime{"4", "16", "15"}}},
                                         LinesRow{{"27:22:03.5"},
                                                  PlainNumbers::NotCounted,
                                                  {.total = "27:22:03.5",
                                                   .inHours = "27.367639",
                                                   .inMinutes = "1642.058333",
                                                   .inSeconds = "98523.5",
                                                   .linesCounted = "1",
                                                   .average = "27:22:03.5",
                                                   .notCounted = "Not counted: 0 lines",
                                                   .canCopyTotal = true,
                                                   .firstSet = ShownTime{"27", "22", "3.5"}}},
                                         LinesRow{{"1h # standup", "", "# lunch", "1,5h", "-0:30"},
                                                  PlainNumbers::NotCounted,
                                                  {.total = "0:30:00",
                                                   .inHours = "0.5",
                                                   .inMinutes = "30",
                                                   .inSeconds = "1800",
                                                   .linesCounted = "2",
                                                   .average = "0:15:00",
                                                   .notCounted = "Not counted: 1 line",
                                                   .canGoToNotCounted = true,
                                                   .canCopyTotal = true,
                                                   .firstSet = ShownTime{"0", "30", "0"}}},
                                         LinesRow{{"7.5", "90", "1h"},
                                                  PlainNumbers::Minutes,
                                                  {.plain = PlainNumbers::Minutes,
                                                   .total = "2:37:30",
                                                   .inHours = "2.625",
                                                   .inMinutes = "157.5",
                                                   .inSeconds = "9450",
                                                   .linesCounted = "3",
                                                   .average = "0:52:30",
                                                   .notCounted = "Not counted: 0 lines",
                                                   .canCopyTotal = true,
                                                   .firstSet = ShownTime{"2", "37", "30"}}},
                                         LinesRow{{"1000h"},
                                                  PlainNumbers::NotCounted,
                                                  {.total = "1000:00:00",
                                                   .inHours = "1000",
                                                   .inMinutes = "60000",
                                                   .inSeconds = "3600000",
                                                   .linesCounted = "1",
                                                   .average = "1000:00:00",
                                                   .notCounted = "Not counted: 0 lines",
                                                   .canCopyTotal = true,
                                                   .firstSet = std::nullopt,
                                                   .notSendable = kTooLargeNotSendable}},
                                         LinesRow{{"1h", "-2h 30m"},
                                                  PlainNumbers::NotCounted,
                                                  {.total = "-1:30:00",
                                                   .inHours = "-1.5",
                                                   .inMinutes = "-90",
                                                   .inSeconds = "-5400",
                                                   .linesCounted = "2",
                                                   .average = "-0:45:00",
                                                   .notCounted = "Not counted: 0 lines",
                                                   .canCopyTotal = true,
                                                   .firstSet = std::nullopt,
                                                   .notSendable = kNegativeNotSendable}},
                                         LinesRow{{"999999999h", "1h", "x", "y"},
                                                  PlainNumbers::NotCounted,
                                                  {.total = "too large",
                                                   .notCounted = "Not counted: 2 lines",
                                                   .canGoToNotCounted = true,
                                                   .canCopyTotal = false,
                                                   .firstSet = std::nullopt,
                                                   .notSendable = kTooLargeNotSendable}},
                                         LinesRow{{"3:45", "90:30", "1:30:00"},
                                                  PlainNumbers::NotCounted,
                                                  {.colon = ColonTimes::MinutesSeconds,
                                                   .total = "3:04:15",
                                                   .inHours = "3.070833",
                                                   .inMinutes = "184.25",
                                                   .inSeconds = "11055",
                                                   .linesCounted = "3",
                                                   .average = "1:01:25",
                                                   .notCounted = "Not counted: 0 lines",
                                                   .canCopyTotal = true,
                                                   .firstSet = ShownTime{"3", "4", "15"}},
                                                  ColonTimes::MinutesSeconds}));

// What Send To Calculator offers, read by the calculator's own rule: a first
// set of at most 999 whole hours, the seconds as they are.
struct SendRow {
    // Several lines can be needed to reach a limit: "999:59:59.999999" still fits, and one more
    // microsecond makes 1000 hours, which does not.
    std::vector<std::string_view> lines;
    // Empty when the total cannot be sent; the reason is then in notSendable.
    std::optional<ShownTime> firstSet;
    // An empty text goes with a first set, so a row has either a set or a reason.
    const char *notSendable;
};

// Prints the lines alone, since the failed comparison shows the expected and the actual value.
void PrintTo(const SendRow &row, std::ostream *out) {
    for (const std::string_view line : row.lines) {
        *out << '"' << line << "\" ";
    }
}

class SumShownSendTest : public testing::TestWithParam<SendRow> {};

// Looks at the two sending fields only, which keeps the rows short; the other fields of such
// totals are covered by SumShownForTest.
TEST_P(SumShownSendTest, OffersOnlyATotalTheCalculatorTakes) {
    const SendRow &row = GetParam();
    // No colon setting is given. The colon times in these rows have three parts, so they do not
    // depend on how a two-part time is read.
    SumLines lines(PlainNumbers::NotCounted);
    lines.replace(0, 0, row.lines);
    const SumShown shown = ShownFor(lines);
    EXPECT_EQ(shown.firstSet, row.firstSet) << testing::PrintToString(row);
    EXPECT_EQ(shown.notSendable, row.notSendable) << testing::PrintToString(row);
}

// Covers the edges of the accepted range. A total of exactly zero can be sent, even when it comes
// from "1h" and "-1h", but one microsecond below zero cannot. "-1000h" is refused as negative and
// not as too large, so the sign decides first.
INSTANTIATE_TEST_SUITE_P(
    Totals, SumShownSendTest,
    testing::Values(SendRow{{""}, ShownTime{"0", "0", "0"}, ""},
                    SendRow{{"999:59:59.999999"}, ShownTime{"999", "59", "59.999999"}, ""},
                    SendRow{
                        {"999:59:59.999999", "0:00:00.000001"}, std::nullopt, kTooLargeNotSendable},
                    SendRow{{"218347:48:20"}, std::nullopt, kTooLargeNotSendable},
                    SendRow{{"999999999h", "1h"}, std::nullopt, kTooLargeNotSendable},
                    SendRow{{"1h", "-1h"}, ShownTime{"0", "0", "0"}, ""},
                    SendRow{{"-0:00:00.000001"}, std::nullopt, kNegativeNotSendable},
                    SendRow{{"-1000h"}, std::nullopt, kNegativeNotSendable}));

// For each way the list can be held, the note and the two flags that must go with it.
struct UseRow {
    ListUse use;
    const char *note;
    // True in the rows where another copy holds the list. A separate list belongs to this copy, so
    // it can be edited although it has a note.
    bool readOnly;
    // Goes together with readOnly in these rows: taking over is offered exactly where the list
    // cannot be changed.
    bool canTakeOver;
};

void PrintTo(const UseRow &row, std::ostream *out) {
    *out << "use " << static_cast<int>(row.use);
}

class SumShownForUseTest : public testing::TestWithParam<UseRow> {};

// The note says whose the list is; the totals are those of the lines
// whoever holds them.
TEST_P(SumShownForUseTest, SaysWhoseTheListIs) {
    const UseRow &row = GetParam();
    SumLines lines(PlainNumbers::NotCounted);
    // "1:30" is read as hours and minutes here, the reading used when no colon setting is given,
    // so the total is 1:30:00 and not 0:01:30.
    const std::vector<std::string_view> typed{"1:30"};
    lines.replace(0, 0, typed);
    // Copying and the first set stay available for every use, because a list that cannot be
    // changed can still be read.
    const SumShown expected{.total = "1:30:00",
                            .inHours = "1.5",
                            .inMinutes = "90",
                            .inSeconds = "5400",
                            .linesCounted = "1",
                            .average = "1:30:00",
                            .notCounted = "Not counted: 0 lines",
                            .canCopyTotal = true,
                            .firstSet = ShownTime{"1", "30", "0"},
                            .use = row.use,
                            .listNote = row.note,
                            .listReadOnly = row.readOnly,
                            .canTakeOver = row.canTakeOver};
    // The use is a separate argument and is not kept in the SumLines, so the same lines can be
    // shown under any of the uses.
    EXPECT_EQ(ShownFor(lines, row.use), expected) << testing::PrintToString(row);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, SumShownForUseTest,
    testing::Values(
        UseRow{ListUse::Kept, "", false, false},
        UseRow{ListUse::OpenElsewhere,
               "This list is open in the Time Sum of another copy of Hourvane v2, which saves "
               "it. It is shown here as last saved, and cannot be changed.",
               true, true},
        UseRow{ListUse::StillOpenElsewhere,
               "The other copy of Hourvane v2 still has this list open: close its Time Sum, or "
               "that copy, then take the list over.",
               true, true},
        UseRow{ListUse::Separate,
               "A separate list, not saved for next time; the other copy's list stays as it is. "
               "Save As... keeps this one in a file of your choice.",
               false, false}));

// A finished reading and the short text shown for it.
struct ReadingRow {
    // Holds one of three results: a counted entry, a refusal with its reason, or a blank line that
    // may be marked as a note.
    LineReading reading;
    const char *text;
};

void PrintTo(const ReadingRow &row, std::ostream *out) {
    *out << "expected \"" << row.text << '"';
}

class ReadingTextTest : public testing::TestWithParam<ReadingRow> {};

// A refused line shows only the mark, without the reason, which LineDescription gives. Blank lines
// and notes both show nothing.
TEST_P(ReadingTextTest, ShowsTheEntryTheMarkOrNothing) {
    const ReadingRow &row = GetParam();
    EXPECT_EQ(ReadingText(row.reading), row.text) << testing::PrintToString(row);
}

// 5'445'000'000 microseconds are 5445 seconds, or 1:30:45. A negative entry keeps its sign even
// when the hours are 0, and a single microsecond needs all six decimals, so neither may be lost in
// formatting.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingTextTest,
    testing::Values(ReadingRow{CountedEntry{5'445'000'000}, "1:30:45"},
                    ReadingRow{CountedEntry{-1'800'000'000}, "-0:30:00"},
                    ReadingRow{CountedEntry{1}, "0:00:00.000001"},
                    ReadingRow{NotCounted{kNoUnitReason}, "\xC3\x97 not counted"},
                    ReadingRow{BlankLine{}, ""}, ReadingRow{BlankLine{.note = true}, ""}));

// Input and wording for the longer text, which names the line and tells a note from a blank line.
struct DescriptionRow {
    std::size_t line;
    LineReading reading;
    const char *description;
};

// Prints the index as it is, so the number here is one lower than the one in the expected text.
void PrintTo(const DescriptionRow &row, std::ostream *out) {
    *out << "line " << row.line << ", expected \"" << row.description << '"';
}

class LineDescriptionTest : public testing::TestWithParam<DescriptionRow> {};

// A counted line gives its duration and a refused one its full reason after "not counted, ".
TEST_P(LineDescriptionTest, SaysWhatTheLineOfTheCursorWasReadAs) {
    const DescriptionRow &row = GetParam();
    EXPECT_EQ(LineDescription(row.line, row.reading), row.description)
        << testing::PrintToString(row);
}

// The second refusal has a reason that is not one of the named constants, which shows that the
// reason text is passed through as it stands.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineDescriptionTest,
    testing::Values(DescriptionRow{0, CountedEntry{3'600'000'000}, "Line 1: 1:00:00"},
                    DescriptionRow{2, CountedEntry{-1}, "Line 3: -0:00:00.000001"},
                    DescriptionRow{3, NotCounted{kCommaReason},
                                   "Line 4: not counted, comma: use a period as the decimal point"},
                    DescriptionRow{9, NotCounted{"an invisible character (U+0000)"},
                                   "Line 10: not counted, an invisible character (U+0000)"},
                    DescriptionRow{1, BlankLine{}, "Line 2: blank"},
                    DescriptionRow{4, BlankLine{.note = true}, "Line 5: note"}));

} // namespace
} // namespace hourvane
