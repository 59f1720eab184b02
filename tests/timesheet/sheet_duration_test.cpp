/*
 * Checks the two readers of a typed duration: one takes a length without a sign, the other demands
 * a sign first. Both return a DurationCheck, which is either a count of microseconds or a
 * NotADuration with the reason. One case type feeds both fixtures, and the reasons are compared
 * word for word, so rewording a message means changing these tables as well.
 */
#include "row_printers.h"
#include "timesheet/sheet_duration.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace hourvane {
namespace {

struct DurationCase {
    std::string text;
    DurationCheck expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DurationCase. The quotes make blanks at either end visible, as in " \t".
void PrintTo(const DurationCase &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

NotADuration Refused(std::string_view reason) {
    return NotADuration{reason};
}

class ReadUnsignedDurationTest : public testing::TestWithParam<DurationCase> {};

TEST_P(ReadUnsignedDurationTest, ReadsABreakOrAThreshold) {
    EXPECT_EQ(ReadUnsignedDuration(GetParam().text), GetParam().expected);
}

// The colon forms are hours and minutes, whatever the Time Sum is set to.
INSTANTIATE_TEST_SUITE_P(
    Read, ReadUnsignedDurationTest,
    testing::Values(DurationCase{"30m", Hms(0, 30)}, DurationCase{"0:30", Hms(0, 30)},
                    DurationCase{"1h 15m", Hms(1, 15)}, DurationCase{".5h", Hms(0, 30)},
                    DurationCase{"0m", Hms(0, 0)}, DurationCase{" \t8:00 \t", Hms(8, 0)},
                    DurationCase{"40h", Hms(40, 0)},
                    DurationCase{"0:00:01.5", Hms(0, 0, 1, 500000)},
                    DurationCase{"1 hour 20 minutes", Hms(1, 20)}));

// A text of blanks alone counts as empty. A number without a unit is refused unless it is zero, so
// " 0.0 " reads as 0 while "0.5" does not. A plus is refused just as a minus is, also after
// leading blanks, and a lone "-" gets the sign reason too.
INSTANTIATE_TEST_SUITE_P(
    OwnRefusals, ReadUnsignedDurationTest,
    testing::Values(DurationCase{"", Refused("no duration: write one, as 30m or 0:30")},
                    DurationCase{" \t", Refused("no duration: write one, as 30m or 0:30")},
                    DurationCase{"30", Refused("plain number: write 30m, 1h or 0:30")},
                    DurationCase{"1.5", Refused("plain number: write 30m, 1h or 0:30")},
                    // Nothing in any unit: a threshold of 0.
                    DurationCase{"0", std::int64_t{0}}, DurationCase{" 0.0 ", std::int64_t{0}},
                    DurationCase{"0.5", Refused("plain number: write 30m, 1h or 0:30")},
                    DurationCase{"+30m", Refused("sign: write the duration alone, as 30m")},
                    DurationCase{" -30m", Refused("sign: write the duration alone, as 30m")},
                    DurationCase{"-", Refused("sign: write the duration alone, as 30m")},
                    DurationCase{"30m # lunch", Refused("# in a duration: no note here")},
                    DurationCase{"#", Refused("# in a duration: no note here")}));

// The limit itself is already too large: 1000000000h is exactly 10^9 hours. EF BF BD is the UTF-8
// form of U+FFFD, the character that decoders put in place of bytes they can't read, so its
// presence is reported as text that was not UTF-8.
INSTANTIATE_TEST_SUITE_P(
    TimeSumRefusals, ReadUnsignedDurationTest,
    testing::Values(DurationCase{"30x", Refused("unknown unit: use d, h, m or s")},
                    DurationCase{"9:15 am", Refused("a time of day, not a duration")},
                    DurationCase{"1,5h", Refused("comma: use a period as the decimal point")},
                    DurationCase{"1h 1h", Refused("unit \"h\" twice")},
                    DurationCase{"1000000000h", Refused("too large: 10^9 hours or more")},
                    DurationCase{"30m\xE2\x80\x8B", Refused("an invisible character (U+200B)")},
                    DurationCase{"30m\xEF\xBF\xBD", Refused("not UTF-8 text")},
                    DurationCase{"1:2:3:4", Refused("too many colons: write h:mm or h:mm:ss")}));

class ReadSignedDurationTest : public testing::TestWithParam<DurationCase> {};

TEST_P(ReadSignedDurationTest, ReadsAStepOfTheClock) {
    EXPECT_EQ(ReadSignedDuration(GetParam().text), GetParam().expected);
}

// Blanks may stand before the sign and between the sign and the number. A day is 24 hours, so "
// -1d " gives minus 24:00, and "-0m" is plain zero.
INSTANTIATE_TEST_SUITE_P(
    Read, ReadSignedDurationTest,
    testing::Values(DurationCase{"+7h45m", Hms(7, 45)}, DurationCase{"-0:30", -Hms(0, 30)},
                    DurationCase{"+ 30m", Hms(0, 30)}, DurationCase{" -1d ", -Hms(24, 0)},
                    DurationCase{"-0m", Hms(0, 0)}, DurationCase{"+0.5s", Hms(0, 0, 0, 500000)}));

// Refused is pasted into longer names by the macro here, so it doesn't clash with the function the
// cases call. The missing sign is reported before the missing unit: "30" lacks a sign, and only
// "+30" is called a plain number. Empty text still gets the reason for no duration.
INSTANTIATE_TEST_SUITE_P(
    Refused, ReadSignedDurationTest,
    testing::Values(DurationCase{"7h45m", Refused("no sign: write + or - first, as +30m")},
                    DurationCase{"30", Refused("no sign: write + or - first, as +30m")},
                    DurationCase{"+30", Refused("plain number: write 30m, 1h or 0:30")},
                    DurationCase{"+", Refused("no number after the sign")},
                    DurationCase{"", Refused("no duration: write one, as 30m or 0:30")},
                    DurationCase{"+1h # x", Refused("# in a duration: no note here")},
                    DurationCase{"+-30m", Refused("sign inside: + or - only at the start")}));

} // namespace
} // namespace hourvane
