/*
 * Checks how one row of a sheet is read, from a typed line or from the separate cells of a window.
 * ReadRowLine and ReadRowFields end in a RowReading, which is a counted row, a blank line or a
 * refusal; SplitRowLine stops earlier, at the texts of the fields. RowReasonText turns a refusal
 * into the message a user sees. Expected rows are built with Row and then extended by chained
 * calls for the date, the break and the next day.
 */
#include "row_printers.h"
#include "timesheet/sheet_row.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace hourvane {
namespace {

// The result of Date::Of is dereferenced unchecked, so pass only dates that exist. Impossible
// dates such as 2026-02-29 appear in the tables as line text, with a refusal expected.
Date Day(std::int16_t year, int month, std::int16_t day) {
    return *Date::Of({year, month, day});
}

// The reason is given without the name of the field; RowReasonText puts that in front, as in "in:
// hour past 23".
RowRefusal Refused(RowField field, std::string_view reason) {
    return RowRefusal{.field = field, .reason = reason};
}

// Differs from BlankLine{}, which stands for a line with nothing but blanks or a line end: here a
// note was written, but no row.
constexpr BlankLine kNoteAlone{.note = true};

// A counted row as the tables write it: its times and worked time, then
// what else it has.
struct ExpectedRow {
    // Whatever Row and the calls below don't set keeps the defaults of SheetRow.
    SheetRow row;

    // This and the two calls after it change a copy and return it, so they can be chained on the
    // temporary that Row returns, in any order.
    ExpectedRow on(Date date) const {
        ExpectedRow next = *this;
        next.row.date = date;
        return next;
    }
    // Sets the break without taking it off the worked time, so Row must already be given the time
    // after the break. For 22:30 to 06:15 with 30m the span is 7:45, and the case passes 7:15.
    ExpectedRow withBreak(std::int64_t microseconds) const {
        ExpectedRow next = *this;
        next.row.breakMicroseconds = microseconds;
        return next;
    }
    // Only the flag changes. The date stays that of the in time, so 3000-12-31 22:00 to 6:00 keeps
    // 3000-12-31 although it ends past the last year a date may have.
    ExpectedRow nextDay() const {
        ExpectedRow next = *this;
        next.row.nextDay = true;
        return next;
    }
    // Implicit on purpose of the tables: a case can put Row(...) straight where a RowReading is
    // expected. Marked explicit, it would stop those cases from compiling.
    operator RowReading() const { return row; }
};

// Does no arithmetic: worked is written out by hand in each case, so the subtraction done by
// ReadRowLine is checked against an independent figure.
ExpectedRow Row(TimeOfDay in, TimeOfDay out, std::int64_t worked) {
    ExpectedRow expected;
    expected.row.in = in;
    expected.row.out = out;
    expected.row.worked = worked;
    return expected;
}

struct LineCase {
    std::string line;
    RowReading expected;
};

// Names a failing case by its line; without it GoogleTest would fall back to dumping the bytes of
// the struct.
void PrintTo(const LineCase &row, std::ostream *out) {
    *out << '"' << row.line << '"';
}

class ReadRowLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ReadRowLineTest, ReadsTheRow) {
    // RowReading is a variant, so this one comparison serves rows, blank lines and refusals alike,
    // and a reading of the wrong kind fails too.
    EXPECT_EQ(ReadRowLine(GetParam().line), GetParam().expected);
}

// In and out may be parted by blanks, tabs, a hyphen or an en dash (E2 80 93), and the dashes work
// with a blank on both sides or on neither. The literal "9am\xE2\x80\x93" ends before "5pm"
// because 5 is a hex digit and would be taken into the escape. Seconds count: 8:15:30 to 12:00:15
// is 3:44:45.
INSTANTIATE_TEST_SUITE_P(
    InAndOut, ReadRowLineTest,
    testing::Values(LineCase{"9:00 17:30", Row(Clock(9, 0), Clock(17, 30), Hms(8, 30))},
                    LineCase{"9:00-17:30", Row(Clock(9, 0), Clock(17, 30), Hms(8, 30))},
                    LineCase{"9:00 - 17:30", Row(Clock(9, 0), Clock(17, 30), Hms(8, 30))},
                    LineCase{"9am\xE2\x80\x93"
                             "5pm",
                             Row(Clock(9, 0), Clock(17, 0), Hms(8, 0))},
                    LineCase{"9am \xE2\x80\x93 5pm", Row(Clock(9, 0), Clock(17, 0), Hms(8, 0))},
                    LineCase{"0900 1730", Row(Clock(9, 0), Clock(17, 30), Hms(8, 30))},
                    LineCase{"0900-1730", Row(Clock(9, 0), Clock(17, 30), Hms(8, 30))},
                    LineCase{"  8:15:30\t\t12:00:15  ",
                             Row(Clock(8, 15, 30), Clock(12, 0, 15), Hms(3, 44, 45))}));

// A half of the day standing alone belongs to the time before it.
INSTANTIATE_TEST_SUITE_P(
    HalfOfTheDayJoined, ReadRowLineTest,
    testing::Values(LineCase{"9 am 5 pm", Row(Clock(9, 0), Clock(17, 0), Hms(8, 0))},
                    LineCase{"9 a.m. - 5 P.M.", Row(Clock(9, 0), Clock(17, 0), Hms(8, 0))},
                    LineCase{"9\tam\t5:30\tpm", Row(Clock(9, 0), Clock(17, 30), Hms(8, 30))},
                    LineCase{"8:30 a 12:15 p 15m",
                             Row(Clock(8, 30), Clock(12, 15), Hms(3, 30)).withBreak(Hms(0, 15))},
                    LineCase{"9 17", Refused(RowField::In, "no am or pm: write 9am or 9:00")}));

// An out time earlier than the in time falls on the next day, so 24 hours are added: 06:15 becomes
// 30:15, less 22:30 is 7:45, less the 30m break is 7:15. Midnight typed as 0:00 takes this path
// too, and 0:01 to 0:00 gives 23:59.
INSTANTIATE_TEST_SUITE_P(
    AcrossMidnight, ReadRowLineTest,
    testing::Values(
        LineCase{"22:30 06:15 30m",
                 Row(Clock(22, 30), Clock(6, 15), Hms(7, 15)).withBreak(Hms(0, 30)).nextDay()},
        LineCase{"23:00 0:00", Row(Clock(23, 0), Clock(0, 0), Hms(1, 0)).nextDay()},
        LineCase{"23:59:59 00:00:00", Row(Clock(23, 59, 59), Clock(0, 0), Hms(0, 0, 1)).nextDay()},
        LineCase{"12 pm 12 am", Row(Clock(12, 0), Clock(0, 0), Hms(12, 0)).nextDay()},
        LineCase{"0:01 0:00", Row(Clock(0, 1), Clock(0, 0), Hms(23, 59)).nextDay()}));

// 24:00 ends a row on its own day, later than every in time.
INSTANTIATE_TEST_SUITE_P(
    EndOfDay, ReadRowLineTest,
    testing::Values(
        LineCase{"16:00 24:00", Row(Clock(16, 0), kEndOfDay, Hms(8, 0))},
        LineCase{"0:00 24:00", Row(Clock(0, 0), kEndOfDay, Hms(24, 0))},
        LineCase{"23:59:59 24:00:00", Row(Clock(23, 59, 59), kEndOfDay, Hms(0, 0, 1))},
        LineCase{"0:00 24:00 23:59:59",
                 Row(Clock(0, 0), kEndOfDay, Hms(0, 0, 1)).withBreak(Hms(23, 59, 59))},
        LineCase{"24:00 8:00", Refused(RowField::In, "24:00 ends the day: only an out time")},
        LineCase{"24:00 24:00", Refused(RowField::In, "24:00 ends the day: only an out time")},
        LineCase{"2400 8:00", Refused(RowField::In, "2400 is not a time: write 24:00")}));

// Equal times are refused rather than read as 24 hours, and they are compared by value, so 9am
// equals 09:00. At least one microsecond must be left after the break: 8h out of 8:00 is refused,
// 7:59:59.999999 leaves 1. A third time such as 18:00 is a break of 18 hours, not a time of day.
// These refusals name the whole row, as no single field is at fault.
INSTANTIATE_TEST_SUITE_P(
    NoWorkedTime, ReadRowLineTest,
    testing::Values(
        LineCase{"9:00 9:00", Refused(RowField::Row, "in and out are the same time")},
        LineCase{"0:00 0:00:00", Refused(RowField::Row, "in and out are the same time")},
        LineCase{"9am 09:00", Refused(RowField::Row, "in and out are the same time")},
        LineCase{"9:00 17:00 8h",
                 Refused(RowField::Row, "the break is as long as the time worked or longer")},
        LineCase{"9:00 17:00 8:00:00.000001",
                 Refused(RowField::Row, "the break is as long as the time worked or longer")},
        LineCase{"22:00 2:00 5h",
                 Refused(RowField::Row, "the break is as long as the time worked or longer")},
        LineCase{"9:00 17:00 18:00",
                 Refused(RowField::Row, "the break is as long as the time worked or longer")},
        LineCase{"9:00 17:00 7:59:59.999999",
                 Row(Clock(9, 0), Clock(17, 0), 1).withBreak(Hms(7, 59, 59, 999999))}));

// Everything after the out time, up to a note, is one break text, so "1h 15m" is a single break
// and "30m 5pm" fails as a whole. A hyphen after the out time is a sign and no longer a separator,
// with or without a blank behind it. A break typed as 0m is accepted and leaves the full 8:00.
INSTANTIATE_TEST_SUITE_P(
    Breaks, ReadRowLineTest,
    testing::Values(
        LineCase{"9:00 17:00 0:30",
                 Row(Clock(9, 0), Clock(17, 0), Hms(7, 30)).withBreak(Hms(0, 30))},
        LineCase{"9:00 17:00 1h 15m",
                 Row(Clock(9, 0), Clock(17, 0), Hms(6, 45)).withBreak(Hms(1, 15))},
        LineCase{"9:00-17:00 .5h",
                 Row(Clock(9, 0), Clock(17, 0), Hms(7, 30)).withBreak(Hms(0, 30))},
        LineCase{"9:00 17:00 0m", Row(Clock(9, 0), Clock(17, 0), Hms(8, 0)).withBreak(0)},
        LineCase{"9:00 17:00 30", Refused(RowField::Break, "plain number: write 30m, 1h or 0:30")},
        LineCase{"9:00 17:00 -30m",
                 Refused(RowField::Break, "sign: write the duration alone, as 30m")},
        LineCase{"9:00 17:00 - 30m",
                 Refused(RowField::Break, "sign: write the duration alone, as 30m")},
        LineCase{"9:00 17:00 30m 5pm", Refused(RowField::Break, "a time of day, not a duration")},
        LineCase{"9:00 17:00 30 minutes lunch",
                 Refused(RowField::Break, "unknown word: write numbers with d, h, m or s")}));

// The one-sided hyphen is reported only when something follows it; "9:00-" and "9:00 -" lack an
// out time instead. With two hyphens the first one separates, and the second is taken as the out
// time and refused as such. An en dash follows the same rule as a hyphen.
INSTANTIATE_TEST_SUITE_P(
    HyphenOnOneSide, ReadRowLineTest,
    testing::Values(
        LineCase{"9:00 -17:00",
                 Refused(RowField::Row,
                         "hyphen with a blank on one side only: write 9:00-17:30 or 9:00 - 17:30")},
        LineCase{"9:00- 17:00",
                 Refused(RowField::Row,
                         "hyphen with a blank on one side only: write 9:00-17:30 or 9:00 - 17:30")},
        LineCase{"9:00 \xE2\x80\x93"
                 "17:00",
                 Refused(RowField::Row,
                         "hyphen with a blank on one side only: write 9:00-17:30 or 9:00 - 17:30")},
        LineCase{"2026-01-05 9:00\xE2\x80\x93 17:00 30m",
                 Refused(RowField::Row,
                         "hyphen with a blank on one side only: write 9:00-17:30 or 9:00 - 17:30")},
        LineCase{"9:00-", Refused(RowField::Out, "missing: a row is in and out, as 9:00 17:30")},
        LineCase{"9:00 -", Refused(RowField::Out, "missing: a row is in and out, as 9:00 17:30")},
        LineCase{"9:00 - - 17:00", Refused(RowField::Out, "not a time: write 9:00, 9am or 0930")}));

// Month and day may have one digit or two, but not three, and both separators must be the same,
// either - or /. Years run from 1 to 3000, and February has 29 days in 2024 but 28 in 2026. A date
// with no times after it lacks its in time, and a date with one time lacks its out time.
INSTANTIATE_TEST_SUITE_P(
    Dates, ReadRowLineTest,
    testing::Values(
        LineCase{"2026-01-05 9:00 17:00",
                 Row(Clock(9, 0), Clock(17, 0), Hms(8, 0)).on(Day(2026, 1, 5))},
        LineCase{"2026-1-5 9:00 17:00",
                 Row(Clock(9, 0), Clock(17, 0), Hms(8, 0)).on(Day(2026, 1, 5))},
        LineCase{"2026/01/05 9:00 17:00",
                 Row(Clock(9, 0), Clock(17, 0), Hms(8, 0)).on(Day(2026, 1, 5))},
        LineCase{"0001-01-01 9:00 17:00",
                 Row(Clock(9, 0), Clock(17, 0), Hms(8, 0)).on(Day(1, 1, 1))},
        LineCase{"3000-12-31 22:00 6:00",
                 Row(Clock(22, 0), Clock(6, 0), Hms(8, 0)).on(Day(3000, 12, 31)).nextDay()},
        LineCase{"2024-02-29 9:00 17:00",
                 Row(Clock(9, 0), Clock(17, 0), Hms(8, 0)).on(Day(2024, 2, 29))},
        LineCase{"2026-02-29 9:00 17:00",
                 Refused(RowField::Date, "Sorry, But February Has Only 28 Days In That Year")},
        LineCase{"2026-04-31 9:00 17:00",
                 Refused(RowField::Date, "Sorry, But That Month Has Only 30 Days")},
        LineCase{"2026-13-01 9:00 17:00",
                 Refused(RowField::Date, "Sorry, But The Month Must Be From 1 To 12")},
        LineCase{"2026-01-00 9:00 17:00",
                 Refused(RowField::Date, "Sorry, But The Days Of A Month Start At 1")},
        LineCase{"0000-01-05 9:00 17:00",
                 Refused(RowField::Date, "Sorry, But The Year Must Be From 1 To 3000")},
        LineCase{"3001-01-01 9:00 17:00",
                 Refused(RowField::Date, "Sorry, But The Year Must Be From 1 To 3000")},
        LineCase{"2026-01/05 9:00 17:00",
                 Refused(RowField::Date, "write the date year first, as 2026-01-05")},
        LineCase{"05/01/2026 9:00 17:00",
                 Refused(RowField::Date, "write the date year first, as 2026-01-05")},
        LineCase{"2026.01.05 9:00 17:00",
                 Refused(RowField::Date, "write the date year first, as 2026-01-05")},
        LineCase{"2026-001-05 9:00 17:00",
                 Refused(RowField::Date, "write the date year first, as 2026-01-05")},
        LineCase{"2026-01-05",
                 Refused(RowField::In, "missing: a row is in and out, as 9:00 17:30")},
        LineCase{"2026-01-05 # holiday",
                 Refused(RowField::In, "missing: a row is in and out, as 9:00 17:30")},
        LineCase{"2026-01-05 9:00",
                 Refused(RowField::Out, "missing: a row is in and out, as 9:00 17:30")}));

// A carriage return at the end of the line is dropped, so lines from a CR LF file read the same.
// The first # starts the note, even right behind the out time, and a later # belongs to the note.
// Invisible characters and no-break spaces are allowed inside a note, though they are refused in
// the fields; only U+FFFD refuses the row from there as well.
INSTANTIATE_TEST_SUITE_P(
    NotesAndLineEnds, ReadRowLineTest,
    testing::Values(
        LineCase{"", BlankLine{}}, LineCase{" \t ", BlankLine{}}, LineCase{"\r", BlankLine{}},
        LineCase{"# just a note", kNoteAlone}, LineCase{"#", kNoteAlone},
        LineCase{"  # lunch\r", kNoteAlone},
        LineCase{"9:00 17:00\r", Row(Clock(9, 0), Clock(17, 0), Hms(8, 0))},
        LineCase{"9:00 17:00 30m\r",
                 Row(Clock(9, 0), Clock(17, 0), Hms(7, 30)).withBreak(Hms(0, 30))},
        LineCase{"9:00 17:00 # client, 5pm # again", Row(Clock(9, 0), Clock(17, 0), Hms(8, 0))},
        LineCase{"9:00 17:00#", Row(Clock(9, 0), Clock(17, 0), Hms(8, 0))},
        LineCase{"9:00 17:00 # a\xE2\x80\x8B"
                 "b",
                 Row(Clock(9, 0), Clock(17, 0), Hms(8, 0))},
        LineCase{"9:00 17:00 # a\xC2\xA0note", Row(Clock(9, 0), Clock(17, 0), Hms(8, 0))}));

// A character that shows as nothing, or a byte that was no text, is named,
// since nothing else in the row says what is wrong.
INSTANTIATE_TEST_SUITE_P(
    HiddenCharacters, ReadRowLineTest,
    testing::Values(LineCase{"9:00\xE2\x80\x8B 17:00",
                             Refused(RowField::In, "an invisible character (U+200B)")},
                    LineCase{"\xEF\xBB\xBF"
                             "9:00 17:00",
                             Refused(RowField::In, "an invisible character (U+FEFF)")},
                    LineCase{"9:00 17:00 30m\xC2\xAD",
                             Refused(RowField::Break, "an invisible character (U+00AD)")},
                    LineCase{"9:00 17:00\xE2\x81\xA0",
                             Refused(RowField::Out, "an invisible character (U+2060)")},
                    LineCase{"9:00\r17:00",
                             Refused(RowField::Row, "an invisible character (U+000D)")},
                    LineCase{"9:00 \xE2\x80\x8F-17:00",
                             Refused(RowField::Out, "an invisible character (U+200F)")},
                    LineCase{"9:00 17:00 # \xEF\xBF\xBD", Refused(RowField::Row, "not UTF-8 text")},
                    LineCase{"\xEF\xBF\xBD", Refused(RowField::Row, "not UTF-8 text")}));

struct ReasonCase {
    std::string line;
    std::string reason;
};

void PrintTo(const ReasonCase &row, std::ostream *out) {
    *out << '"' << row.line << '"';
}

class RowReasonTextTest : public testing::TestWithParam<ReasonCase> {};

TEST_P(RowReasonTextTest, NamesTheField) {
    const RowReading reading = ReadRowLine(GetParam().line);
    // Must be an ASSERT: on a line that reads well, std::get below would throw instead of giving a
    // failure that shows the line.
    ASSERT_TRUE(std::holds_alternative<RowRefusal>(reading)) << GetParam().line;
    EXPECT_EQ(RowReasonText(std::get<RowRefusal>(reading)), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RowReasonTextTest,
    testing::Values(
        ReasonCase{"25:00 9:00", "in: hour past 23"},
        ReasonCase{"9:00 9:60", "out: minutes past 59"},
        ReasonCase{"abc def", "in: not a time: write 9:00, 9am or 0930"},
        ReasonCase{"9:00 17:00:00.5", "out: a time of day has whole seconds"},
        ReasonCase{"9:00 17:00 30", "break: plain number: write 30m, 1h or 0:30"},
        ReasonCase{"2023-02-29 9:00 17:00",
                   "date: Sorry, But February Has Only 28 Days In That Year"},
        ReasonCase{"2026-01-05", "in: missing: a row is in and out, as 9:00 17:30"},
        ReasonCase{"9:00 9:00", "in and out are the same time"},
        ReasonCase{"9:00 17:00 9h", "the break is as long as the time worked or longer"},
        ReasonCase{"9:00 -17:00",
                   "hyphen with a blank on one side only: write 9:00-17:30 or 9:00 - 17:30"},
        // A field alone is said to be no time before the out time is missed.
        ReasonCase{"hello", "in: not a time: write 9:00, 9am or 0930"},
        ReasonCase{"2026-01-05 9:5", "in: minutes need two digits"},
        ReasonCase{"9:00\u201417:00", "in: not a time: write 9:00, 9am or 0930"},
        // A no-break space, which parts no fields, named wherever it stands.
        ReasonCase{"9:00\u00a017:00", "no-break space: use a plain space"},
        ReasonCase{"9:00 17:00\u00a030m", "out: no-break space: use a plain space"},
        ReasonCase{"9:00 17:00 \u00a030m", "break: no-break space: use a plain space"},
        ReasonCase{"9:00\u00a0-\u00a017:00 # \u00a0fine",
                   "in: no-break space: use a plain space"}));

struct SplitCase {
    std::string line;
    // Like a RowReading, it may be a blank line or a refusal, but a row comes as RowFields: the
    // texts of date, in, out, break and note, empty where the line has none.
    SplitRow expected;
};

void PrintTo(const SplitCase &row, std::ostream *out) {
    *out << '"' << row.line << '"';
}

class SplitRowLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitRowLineTest, SplitsTheLine) {
    // The date is told by its shape alone, so 2026-02-30 lands in the date field. An am or pm
    // standing apart stays with its time, as "9 am". The separating hyphen, the # and the blanks
    // around a note are gone, while a tab inside the break stays. A line that can't be parted into
    // in and out is refused already here.
    EXPECT_EQ(SplitRowLine(GetParam().line), GetParam().expected);
}

// The fields as typed, for the window's cells: nothing of them read yet.
INSTANTIATE_TEST_SUITE_P(
    Fields, SplitRowLineTest,
    testing::Values(
        SplitCase{"2026-01-05 9 am - 5 pm 1h 15m #  lunch \r",
                  RowFields{"2026-01-05", "9 am", "5 pm", "1h 15m", "lunch"}},
        SplitCase{"9:00-17:30", RowFields{"", "9:00", "17:30", "", ""}},
        SplitCase{"9am\xE2\x80\x93"
                  "5pm  30m",
                  RowFields{"", "9am", "5pm", "30m", ""}},
        SplitCase{"22:30\t06:15\t0:30\tnight", RowFields{"", "22:30", "06:15", "0:30\tnight", ""}},
        SplitCase{"25:00 99:99 abc#x", RowFields{"", "25:00", "99:99", "abc", "x"}},
        SplitCase{"2026-02-30 9 9", RowFields{"2026-02-30", "9", "9", "", ""}},
        SplitCase{"9:00 17:00 #", RowFields{"", "9:00", "17:00", "", ""}},
        SplitCase{"  # note", kNoteAlone}, SplitCase{"", BlankLine{}},
        SplitCase{
            "9:00 -17:00",
            Refused(RowField::Row,
                    "hyphen with a blank on one side only: write 9:00-17:30 or 9:00 - 17:30")},
        SplitCase{"9:00", Refused(RowField::Out, "missing: a row is in and out, as 9:00 17:30")}));

struct FieldsCase {
    RowFields fields;
    RowReading expected;
};

void PrintTo(const FieldsCase &row, std::ostream *out) {
    // The argument is a RowFields, so this picks the overload for that type and doesn't call
    // itself.
    PrintTo(row.fields, out);
}

class ReadRowFieldsTest : public testing::TestWithParam<FieldsCase> {};

TEST_P(ReadRowFieldsTest, ReadsTheCells) {
    // Cells aren't split again: "9:00-17:00" in the in cell is no time, and # in the break cell
    // starts no note. Cells with only blanks count as empty, and if all are empty the result is a
    // blank line. Once a date, a time or a break is given, both times are needed, and in is missed
    // before out. U+FFFD in the note cell refuses the row, as it does in a line.
    EXPECT_EQ(ReadRowFields(GetParam().fields), GetParam().expected);
}

// The window's cells, each read whole: a cell holds one field.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReadRowFieldsTest,
    testing::Values(
        FieldsCase{
            RowFields{"2026-1-5", " 9 am ", "17:30", "0:30", "a note"},
            Row(Clock(9, 0), Clock(17, 30), Hms(8, 0)).on(Day(2026, 1, 5)).withBreak(Hms(0, 30))},
        FieldsCase{RowFields{"", "22:00", "6:00", "", ""},
                   Row(Clock(22, 0), Clock(6, 0), Hms(8, 0)).nextDay()},
        FieldsCase{RowFields{"", "", "", "", ""}, BlankLine{}},
        FieldsCase{RowFields{" ", "\t", "", " ", ""}, BlankLine{}},
        FieldsCase{RowFields{"", "", "", "", "holiday"}, kNoteAlone},
        FieldsCase{RowFields{"2026-01-05", "", "", "", ""},
                   Refused(RowField::In, "missing: a row is in and out, as 9:00 17:30")},
        FieldsCase{RowFields{"", "", "17:00", "", ""},
                   Refused(RowField::In, "missing: a row is in and out, as 9:00 17:30")},
        FieldsCase{RowFields{"", "9:00", " ", "", ""},
                   Refused(RowField::Out, "missing: a row is in and out, as 9:00 17:30")},
        FieldsCase{RowFields{"", "", "", "30m", ""},
                   Refused(RowField::In, "missing: a row is in and out, as 9:00 17:30")},
        FieldsCase{RowFields{"", "9:00-17:00", "", "", ""},
                   Refused(RowField::In, "not a time: write 9:00, 9am or 0930")},
        FieldsCase{RowFields{"", "24:00", "8:00", "", ""},
                   Refused(RowField::In, "24:00 ends the day: only an out time")},
        FieldsCase{RowFields{"", "9:00", "17:00", "#", ""},
                   Refused(RowField::Break, "# in a duration: no note here")},
        FieldsCase{RowFields{"today", "9:00", "17:00", "", ""},
                   Refused(RowField::Date, "write the date year first, as 2026-01-05")},
        FieldsCase{RowFields{"", "9:00", "17:00\xE2\x80\x8B", "", ""},
                   Refused(RowField::Out, "an invisible character (U+200B)")},
        FieldsCase{RowFields{"", "9:00", "17:00", "", "\xEF\xBF\xBD"},
                   Refused(RowField::Row, "not UTF-8 text")}));

} // namespace
} // namespace hourvane
