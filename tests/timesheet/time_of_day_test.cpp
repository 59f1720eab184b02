/*
 * Tests how typed text is read as a time of day, and which words name a half of the day. Each
 * suite of times hands its texts to one parameterised test, which compares the result of
 * ReadTimeOfDay with a time or a NotATime. Refusals come in two kinds, built by OutOfRange and
 * OtherShape: a text shaped like a time whose numbers do not fit, and a text of some other shape.
 */
#include "row_printers.h"
#include "timesheet/time_of_day.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace hourvane {
namespace {

// The end of the day is a value of its own, and 23:59:59, the last second before it, must not be
// taken for it.
TEST(TimeOfDay, EndOfDayIsTheLastSecondAfterMidnight) {
    EXPECT_TRUE(kEndOfDay.isEndOfDay());
    EXPECT_FALSE(TimeOfDay{kSecondsPerDay - 1}.isEndOfDay());
}

struct TimeCase {
    std::string text;
    TimeCheck expected;
};

// GoogleTest prints the parameter through this. The text is enough to tell the cases apart, and
// the quotes make an empty one visible.
void PrintTo(const TimeCase &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

// A number out of its range, in a text of a time's shape.
NotATime OutOfRange(std::string_view reason) {
    return NotATime{.reason = reason, .rightShape = true};
}

// A text of another shape.
NotATime OtherShape(std::string_view reason) {
    return NotATime{.reason = reason, .rightShape = false};
}

class ReadTimeOfDayTest : public testing::TestWithParam<TimeCase> {};

// The expected reasons also settle which rule speaks first when a text breaks two. 24:60 is
// refused for its minutes, not for passing 24:00, and 24:00 pm for its 12-hour clock. 2430 counts
// as an hour past 23, since four digits cannot write the end of the day.
TEST_P(ReadTimeOfDayTest, ReadsTheText) {
    EXPECT_EQ(ReadTimeOfDay(GetParam().text), GetParam().expected);
}

// 24:00 must give kEndOfDay and 0:00 the start of the day, although both are midnight. One digit
// is enough for the hour, and spaces or tabs around the text are dropped.
INSTANTIATE_TEST_SUITE_P(
    TwentyFourHours, ReadTimeOfDayTest,
    testing::Values(TimeCase{"9:00", Clock(9, 0)}, TimeCase{"09:30", Clock(9, 30)},
                    TimeCase{"0:00", Clock(0, 0)}, TimeCase{"00:00:00", Clock(0, 0)},
                    TimeCase{"7:05:09", Clock(7, 5, 9)}, TimeCase{"23:59", Clock(23, 59)},
                    TimeCase{"23:59:59", Clock(23, 59, 59)}, TimeCase{" \t17:30\t ", Clock(17, 30)},
                    TimeCase{"24:00", kEndOfDay}, TimeCase{"24:00:00", kEndOfDay}));

// The hour 12 stands for 0 in its half of the day, and pm adds 12: 12:30 a.m. is 0:30, 12 pm is 0
// + 12 = 12:00, and 1:05:07 p.m. is 13:05:07. Minutes may be left out here, as the word already
// marks the text as a time.
INSTANTIATE_TEST_SUITE_P(
    TwelveHours, ReadTimeOfDayTest,
    testing::Values(TimeCase{"9am", Clock(9, 0)}, TimeCase{"9 am", Clock(9, 0)},
                    TimeCase{"9\tpm", Clock(21, 0)}, TimeCase{"9:15 PM", Clock(21, 15)},
                    TimeCase{"09:30 AM", Clock(9, 30)}, TimeCase{"12 am", Clock(0, 0)},
                    TimeCase{"12am", Clock(0, 0)}, TimeCase{"12 pm", Clock(12, 0)},
                    TimeCase{"12:30 a.m.", Clock(0, 30)}, TimeCase{"12:00 P.M.", Clock(12, 0)},
                    TimeCase{"1:05:07 p.m.", Clock(13, 5, 7)},
                    TimeCase{"11:59:59pm", Clock(23, 59, 59)}, TimeCase{"7a", Clock(7, 0)},
                    TimeCase{"7P", Clock(19, 0)}, TimeCase{"1 Am", Clock(1, 0)},
                    TimeCase{"6:45 A.m.", Clock(6, 45)}));

// Two digits of hour and two of minutes, with no colon: 2215 is 22:15. A leading zero cannot be
// dropped, since 930 is refused.
INSTANTIATE_TEST_SUITE_P(FourDigits, ReadTimeOfDayTest,
                         testing::Values(TimeCase{"0930", Clock(9, 30)},
                                         TimeCase{"2215", Clock(22, 15)},
                                         TimeCase{"0000", Clock(0, 0)},
                                         TimeCase{"2359", Clock(23, 59)}));

// The command line refuses these where it calls the others a usage error.
INSTANTIATE_TEST_SUITE_P(
    NumbersOutOfRange, ReadTimeOfDayTest,
    testing::Values(TimeCase{"25:00", OutOfRange("hour past 23")},
                    TimeCase{"99:59:59", OutOfRange("hour past 23")},
                    TimeCase{"24:30", OutOfRange("past 24:00, the end of the day")},
                    TimeCase{"24:00:01", OutOfRange("past 24:00, the end of the day")},
                    TimeCase{"9:60", OutOfRange("minutes past 59")},
                    TimeCase{"24:60", OutOfRange("minutes past 59")},
                    TimeCase{"9:00:60", OutOfRange("seconds past 59")},
                    TimeCase{"13pm", OutOfRange("12-hour clock goes to 12")},
                    TimeCase{"13:00 am", OutOfRange("12-hour clock goes to 12")},
                    TimeCase{"24:00 pm", OutOfRange("12-hour clock goes to 12")},
                    TimeCase{"0am", OutOfRange("12-hour clock starts at 1")},
                    TimeCase{"00:30 a.m.", OutOfRange("12-hour clock starts at 1")},
                    TimeCase{"12:60pm", OutOfRange("minutes past 59")},
                    TimeCase{"2400", OutOfRange("2400 is not a time: write 24:00")},
                    TimeCase{"2500", OutOfRange("hour past 23")},
                    TimeCase{"2430", OutOfRange("hour past 23")},
                    TimeCase{"0960", OutOfRange("minutes past 59")}));

// A text that comes close gets a reason naming the part at fault, and the rest share a general
// one. So 9:5 is told that minutes need two digits, while 930, 9.30 and 9a.m, which lacks its last
// dot, are shown how to write a time. A bare 9 could be morning or evening, so it is refused with
// a reason of its own.
INSTANTIATE_TEST_SUITE_P(
    OtherShapes, ReadTimeOfDayTest,
    testing::Values(TimeCase{"9:5", OtherShape("minutes need two digits")},
                    TimeCase{"9:", OtherShape("minutes need two digits")},
                    TimeCase{"9:005", OtherShape("minutes need two digits")},
                    TimeCase{"9:5pm", OtherShape("minutes need two digits")},
                    TimeCase{"9:00:5", OtherShape("seconds need two digits")},
                    TimeCase{"9:00:", OtherShape("seconds need two digits")},
                    TimeCase{"123:00", OtherShape("hour needs one or two digits")},
                    TimeCase{"0930pm", OtherShape("hour needs one or two digits")},
                    TimeCase{"9:00:00.5", OtherShape("a time of day has whole seconds")},
                    TimeCase{"9:00:00.", OtherShape("a time of day has whole seconds")},
                    TimeCase{"9", OtherShape("no am or pm: write 9am or 9:00")},
                    TimeCase{"12", OtherShape("no am or pm: write 9am or 9:00")},
                    TimeCase{"", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{" \t", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"abc", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"930", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"09300", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"9.30", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"9:30.5", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"9:ab", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"9 : 00", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"9:00:00:00", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"9:00 h", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"9h", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"+9:00", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"9a.m", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"9 am pm", OtherShape("not a time: write 9:00, 9am or 0930")},
                    TimeCase{"pm", OtherShape("not a time: write 9:00, 9am or 0930")}));

struct HalfWordCase {
    std::string word;
    bool names;
};

void PrintTo(const HalfWordCase &row, std::ostream *out) {
    *out << '"' << row.word << '"';
}

class IsHalfOfDayWordTest : public testing::TestWithParam<HalfWordCase> {};

TEST_P(IsHalfOfDayWordTest, NamesAHalfOfTheDay) {
    EXPECT_EQ(IsHalfOfDayWord(GetParam().word), GetParam().names);
}

// The word has to match as a whole, with nothing trimmed: " am" fails here, though ReadTimeOfDay
// takes "9 am" with its space. The dots come as a pair or not at all, so a.m. passes and a.m does
// not.
INSTANTIATE_TEST_SUITE_P(Words, IsHalfOfDayWordTest,
                         testing::Values(HalfWordCase{"am", true}, HalfWordCase{"PM", true},
                                         HalfWordCase{"a", true}, HalfWordCase{"P", true},
                                         HalfWordCase{"a.m.", true}, HalfWordCase{"P.M.", true},
                                         HalfWordCase{"a.m", false}, HalfWordCase{"9am", false},
                                         HalfWordCase{" am", false}, HalfWordCase{"amp", false},
                                         HalfWordCase{"", false}));

} // namespace
} // namespace hourvane
