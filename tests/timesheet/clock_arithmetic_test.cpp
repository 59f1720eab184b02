/*
 * Table-driven googletest checks of reading a typed time, moving it by a signed step, measuring
 * the span between two times, and showing the results as text. A row carries its input and the
 * exact value expected, and its PrintTo puts the input into the message of a failing row. The
 * suites before the last take one function apiece; the last sends typed texts through both
 * readers, the adder and both formatters. Times of day count whole seconds, while steps, spans and
 * readings count microseconds.
 */
#include "row_printers.h"
#include "timesheet/clock_arithmetic.h"
#include "timesheet/sheet_duration.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace hourvane {
namespace {

struct ClockTimeCase {
    std::string text;
    // Holds a TimeOfDay or a NotATime, so a refusal is spelled out as exactly as a time. Its flag
    // tells two sorts apart: 25:00 has the form of a time but an hour out of range (true), 9:5
    // lacks a digit (false).
    TimeCheck expected;
};

// googletest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as the row type; otherwise a failing row is shown by the default printing.
void PrintTo(const ClockTimeCase &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

class ReadClockTimeTest : public testing::TestWithParam<ClockTimeCase> {};

TEST_P(ReadClockTimeTest, ReadsATimeWithinTheDay) {
    EXPECT_EQ(ReadClockTime(GetParam().text), GetParam().expected);
}

// 24:00 is of a time's shape, so the command line refuses it rather than
// calling it a usage error.
INSTANTIATE_TEST_SUITE_P(
    Times, ReadClockTimeTest,
    testing::Values(ClockTimeCase{"22:30", Clock(22, 30)}, ClockTimeCase{"9:15 pm", Clock(21, 15)},
                    ClockTimeCase{"0000", Clock(0, 0)},
                    ClockTimeCase{"24:00", NotATime{"24:00 ends the day: write 0:00", true}},
                    ClockTimeCase{"24:00:00", NotATime{"24:00 ends the day: write 0:00", true}},
                    ClockTimeCase{"25:00", NotATime{"hour past 23", true}},
                    ClockTimeCase{"9:5", NotATime{"minutes need two digits", false}}));

struct AddCase {
    TimeOfDay time;
    // Signed microseconds; a negative step goes back, and either way it may pass many midnights.
    std::int64_t step;
    // Microseconds of the day first, then days: {Hms(6, 15), 1} is 06:15 on the next day. The
    // first part stays at or above 0 and below 24 hours, even where the days are negative.
    ClockReading expected;
};

void PrintTo(const AddCase &row, std::ostream *out) {
    PrintTo(row.time, out);
    *out << " + " << row.step << " us";
}

class AddToClockTest : public testing::TestWithParam<AddCase> {};

// 0:30 less 1 h is -30 minutes in all. Division that truncates toward zero would leave day 0 and a
// negative time; the floor gives day -1 and 23:30.
TEST_P(AddToClockTest, CountsTheWholeDaysByFloor) {
    EXPECT_EQ(AddToClock(GetParam().time, GetParam().step), GetParam().expected);
}

// The largest step the Time Sum reads: 10^9 hours less a microsecond.
constexpr std::int64_t kLargestStep = Hms(1'000'000'000, 0) - 1;

// The rows sit on both sides of midnight: 0:00 less exactly 24 h is day -1 at 0, and one
// microsecond more is 23:59:59.999999 on day -2. 10^9 hours are 41,666,666 days and 16 h, so the
// largest step from 0:00 ends a microsecond before 16:00. Taken back from 23:59:59, it leaves
// 07:59:59.000001.
INSTANTIATE_TEST_SUITE_P(
    Steps, AddToClockTest,
    testing::Values(AddCase{Clock(22, 30), Hms(7, 45), {Hms(6, 15), 1}},
                    AddCase{Clock(9, 0), 0, {Hms(9, 0), 0}},
                    AddCase{Clock(9, 0), Hms(14, 59, 59, 999999), {Hms(23, 59, 59, 999999), 0}},
                    AddCase{Clock(23, 59, 59), Hms(0, 0, 1), {0, 1}},
                    AddCase{Clock(12, 0), Hms(50, 0), {Hms(14, 0), 2}},
                    AddCase{Clock(9, 0), Hms(0, 0, 0, 500000), {Hms(9, 0, 0, 500000), 0}},
                    AddCase{Clock(0, 30), -Hms(1, 0), {Hms(23, 30), -1}},
                    AddCase{Clock(0, 0), -1, {Hms(23, 59, 59, 999999), -1}},
                    AddCase{Clock(0, 0), -Hms(24, 0), {0, -1}},
                    AddCase{Clock(0, 0), -Hms(48, 0), {0, -2}},
                    AddCase{Clock(0, 0), -Hms(24, 0) - 1, {Hms(23, 59, 59, 999999), -2}},
                    AddCase{Clock(12, 0), -Hms(50, 0), {Hms(10, 0), -2}},
                    AddCase{Clock(6, 0), -Hms(6, 0), {0, 0}},
                    AddCase{Clock(0, 0), kLargestStep, {Hms(15, 59, 59, 999999), 41'666'666}},
                    AddCase{Clock(23, 59, 59), -kLargestStep, {Hms(7, 59, 59, 1), -41'666'666}}));

struct SpanCase {
    TimeOfDay from;
    TimeOfDay to;
    std::int64_t expected;
};

void PrintTo(const SpanCase &row, std::ostream *out) {
    PrintTo(row.from, out);
    *out << " to ";
    PrintTo(row.to, out);
}

class SpanBetweenTest : public testing::TestWithParam<SpanCase> {};

// An end earlier than the start lies on the next day: 17:30 to 9:00 is -8:30 plus 24:00, which
// makes 15:30.
TEST_P(SpanBetweenTest, SpansForward) {
    EXPECT_EQ(SpanBetween(GetParam().from, GetParam().to), GetParam().expected);
}

// Equal times span 0, not a whole day. The 24 hours of the last row need kEndOfDay as the end,
// which keeps 0:00 to 0:00 apart from 0:00 to 24:00.
INSTANTIATE_TEST_SUITE_P(Spans, SpanBetweenTest,
                         testing::Values(SpanCase{Clock(9, 0), Clock(17, 30), Hms(8, 30)},
                                         SpanCase{Clock(17, 30), Clock(9, 0), Hms(15, 30)},
                                         SpanCase{Clock(9, 0), Clock(9, 0), 0},
                                         SpanCase{Clock(0, 0), Clock(0, 0), 0},
                                         SpanCase{Clock(23, 0), Clock(1, 0), Hms(2, 0)},
                                         SpanCase{Clock(0, 0), Clock(23, 59, 59), Hms(23, 59, 59)},
                                         SpanCase{Clock(23, 59, 59), Clock(0, 0), Hms(0, 0, 1)},
                                         SpanCase{Clock(16, 0), kEndOfDay, Hms(8, 0)},
                                         SpanCase{Clock(0, 0), kEndOfDay, Hms(24, 0)}));

struct ShowTimeCase {
    // Counted from midnight, with 24 hours itself included: the last row expects 24:00:00, not a
    // wrap to 00:00:00.
    std::int64_t microsecondsOfDay;
    std::string expected;
};

void PrintTo(const ShowTimeCase &row, std::ostream *out) {
    *out << row.microsecondsOfDay << " us";
}

class ShowTimeOfDayTest : public testing::TestWithParam<ShowTimeCase> {};

TEST_P(ShowTimeOfDayTest, ShowsTheTime) {
    EXPECT_EQ(ShowTimeOfDay(GetParam().microsecondsOfDay), GetParam().expected);
}

// The fraction has six places, less its trailing zeros, and the point goes too when nothing is
// left. Leading zeros must stay: 120 us is .000120, shown as .00012, and without them it would
// read as .12.
INSTANTIATE_TEST_SUITE_P(Times, ShowTimeOfDayTest,
                         testing::Values(ShowTimeCase{0, "00:00:00"},
                                         ShowTimeCase{Hms(9, 5), "09:05:00"},
                                         ShowTimeCase{Hms(13, 7, 9), "13:07:09"},
                                         ShowTimeCase{Hms(23, 59, 59, 500000), "23:59:59.5"},
                                         ShowTimeCase{Hms(23, 59, 59, 999999), "23:59:59.999999"},
                                         ShowTimeCase{1, "00:00:00.000001"},
                                         ShowTimeCase{Hms(0, 0, 0, 250000), "00:00:00.25"},
                                         ShowTimeCase{Hms(12, 34, 56, 100000), "12:34:56.1"},
                                         ShowTimeCase{Hms(1, 0, 0, 123456), "01:00:00.123456"},
                                         ShowTimeCase{Hms(1, 0, 0, 120), "01:00:00.00012"},
                                         ShowTimeCase{Hms(24, 0), "24:00:00"}));

struct OffsetCase {
    std::int64_t days;
    std::string expected;
};

void PrintTo(const OffsetCase &row, std::ostream *out) {
    *out << row.days << " days";
}

class ShowDayOffsetTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(ShowDayOffsetTest, ShowsTheSign) {
    EXPECT_EQ(ShowDayOffset(GetParam().days), GetParam().expected);
}

// Zero bears no sign. The last row is what the largest step reaches going back from 0:00:
// 41,666,666 days and nearly 16 h, which the floor turns into -41,666,667.
INSTANTIATE_TEST_SUITE_P(Offsets, ShowDayOffsetTest,
                         testing::Values(OffsetCase{0, "0"}, OffsetCase{1, "+1"},
                                         OffsetCase{-1, "-1"}, OffsetCase{2, "+2"},
                                         OffsetCase{41'666'666, "+41666666"},
                                         OffsetCase{-41'666'667, "-41666667"}));

// What the clock strip and `hourvane-cli clock` show, from the texts typed.
struct ClockTextsCase {
    std::string time;
    std::string step;
    std::string shownTime;
    std::string shownDays;
};

void PrintTo(const ClockTextsCase &row, std::ostream *out) {
    *out << '"' << row.time << "\" \"" << row.step << '"';
}

class ClockTextsTest : public testing::TestWithParam<ClockTextsCase> {};

TEST_P(ClockTextsTest, ShowsTheTimeReached) {
    const TimeCheck time = ReadClockTime(GetParam().time);
    const DurationCheck step = ReadSignedDuration(GetParam().step);
    // A refusal has to end the test here: an EXPECT would go on to the std::get calls below, which
    // throw on the wrong alternative.
    ASSERT_TRUE(std::holds_alternative<TimeOfDay>(time));
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(step));
    const ClockReading reached =
        AddToClock(std::get<TimeOfDay>(time), std::get<std::int64_t>(step));
    EXPECT_EQ(ShowTimeOfDay(reached.microsecondsOfDay), GetParam().shownTime);
    EXPECT_EQ(ShowDayOffset(reached.days), GetParam().shownDays);
}

// A step's sign covers all its parts: -3d 1h is 73 h back, and 8:00 less 73 h is -65 h, which is
// 07:00 on day -3.
INSTANTIATE_TEST_SUITE_P(Typed, ClockTextsTest,
                         testing::Values(ClockTextsCase{"22:30", "+7h 45m", "06:15:00", "+1"},
                                         ClockTextsCase{"9am", "+0:30", "09:30:00", "0"},
                                         ClockTextsCase{"0030", "-1h", "23:30:00", "-1"},
                                         ClockTextsCase{"11:59:59 pm", "+1.5s", "00:00:00.5", "+1"},
                                         ClockTextsCase{"8:00", "-3d 1h", "07:00:00", "-3"},
                                         ClockTextsCase{"8:00", "+2w", "08:00:00", "+14"}));

} // namespace
} // namespace hourvane
