/*
 * Checks how one line of text is read: as a counted duration, as a blank line that may be a note,
 * or as a line not counted, with its reason. The first and largest group of tables calls
 * ReadSumLine with the line alone and shares one fixture. Two smaller fixtures pass a further
 * argument, one choosing the unit of a number without a unit, the other the meaning of a time with
 * a single colon. Several rows hold more than one fault, and so fix which reason is given first.
 */
#include "sum/line_reading.h"
#include "sum/not_counted_reasons.h"
#include "sum_printers.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace hourvane {
namespace {

using Reading = LineCase;

// All tables of Reading rows instantiate this one fixture. GoogleTest builds the test names from
// the table's prefix and the fixture's name, so a new table here needs a prefix of its own, while
// another fixture may use the same prefix again.
class ReadSumLineTest : public testing::TestWithParam<Reading> {};

// The expected value names the reason and not only the refusal, so a change in the order of the
// reader's checks can fail a row even if the line stays uncounted. "1,5h" followed by U+FFFD gives
// kNotTextReason although the comma comes first, and U+FEFF before "1,5h" is reported instead of
// the comma. Likewise "1:30:00 PM" is named a time of day, but "1:30 pmx" falls back to
// kClockBlankReason because its last word is not exactly a mark of the time of day.
TEST_P(ReadSumLineTest, ReadsTheLine) {
    EXPECT_EQ(ReadSumLine(GetParam().line), GetParam().expected);
}

// The reason for a comma that does not look like a thousands separator. "1,000h" gets
// kThousandsCommaReason, whereas "1,50h" has only two digits after the comma, "1234,000h" has four
// before it and "0,500h" starts with a zero, so these get this one. A comma is not taken for a
// decimal point: "1,5h" is refused, not read as 1:30. Inside a note commas do not matter.
const NotCounted kComma{kCommaReason};
// Expected where a line holds nothing but a note. An empty line expects a plain BlankLine{}, so
// the flag is what keeps the two apart; a line with a duration before its note is simply counted.
const BlankLine kNote{.note = true};

// A "#" starts a note even without a blank before it, as in "1h#", and what follows is not read as
// a duration: "1h # 2h" is one hour, not three. One carriage return at the end is dropped, so
// lines ending in CR LF read like the others. Only one is: "1h\r\r" is refused further down for an
// invisible character.
INSTANTIATE_TEST_SUITE_P(NothingToCount, ReadSumLineTest,
                         testing::Values(Reading{"", BlankLine{}}, Reading{"  \t ", BlankLine{}},
                                         Reading{"\r", BlankLine{}}, Reading{"# 1h", kNote},
                                         Reading{" \t# 1h, 2h", kNote}, Reading{"#", kNote},
                                         Reading{"  # lunch\r", kNote},
                                         Reading{"1h # 2h", Counted(1, 0, 0)},
                                         Reading{"1h#", Counted(1, 0, 0)},
                                         Reading{"1h \r", Counted(1, 0, 0)},
                                         Reading{"1h # a, b\r", Counted(1, 0, 0)}));

// The last part may carry a fraction, which is of that part's own unit: "1:30.5" is 30.5 minutes
// past the hour, so 1:30:30, and "1:.5" is half a minute. Parts above 59 carry over instead of
// being refused: "0:61:61" is 3,660 s plus 61 s, or 3,721 s, which is 1:02:01. The sign covers the
// whole time, so "-0:01:30" is minus 90 s even though its hours are zero. Size is judged by value,
// not by the number of digits, hence the 10,000 leading zeros.
INSTANTIATE_TEST_SUITE_P(
    ClockForm, ReadSumLineTest,
    testing::Values(Reading{"1:30", Counted(1, 30, 0)}, Reading{"1:30:45", Counted(1, 30, 45)},
                    Reading{"0:0:1.25", Counted(0, 0, 1, 250000)},
                    Reading{"1:30.5", Counted(1, 30, 30)}, Reading{"1:.5", Counted(1, 0, 30)},
                    Reading{"1:5.", Counted(1, 5, 0)}, Reading{"0:90", Counted(1, 30, 0)},
                    Reading{"0:0:3725", Counted(1, 2, 5)}, Reading{"0:61:61", Counted(1, 2, 1)},
                    Reading{"007:05", Counted(7, 5, 0)},
                    Reading{"27:22:03.5", Counted(27, 22, 3, 500000)},
                    Reading{"-0:01:30", Negated(Counted(0, 1, 30))},
                    Reading{"- \t0:01:30", Negated(Counted(0, 1, 30))},
                    Reading{"+1:00", Counted(1, 0, 0)}, Reading{" \t1:30 \t", Counted(1, 30, 0)},
                    Reading{"999999999:59:59.999999", Counted(999999999, 59, 59, 999999)},
                    Reading{"0:" + std::string(10000, '0') + "1", Counted(0, 1, 0)}));

// Terms may come in any order, with or without blanks, in either case, and they add up: "3d 4h" is
// 72 plus 4 hours. The sign at the front covers all of them, so "-1h 30m" is minus 90 minutes, not
// minus 60 plus 30. A period may lack digits on one side, as in "1.h" or ".5 h", but not on both.
// "-0h" equals plain zero.
INSTANTIATE_TEST_SUITE_P(
    UnitForm, ReadSumLineTest,
    testing::Values(Reading{"1h 30m", Counted(1, 30, 0)}, Reading{"2h15m", Counted(2, 15, 0)},
                    Reading{"1.5h", Counted(1, 30, 0)}, Reading{".5 h", Counted(0, 30, 0)},
                    Reading{"1.h", Counted(1, 0, 0)}, Reading{"90m", Counted(1, 30, 0)},
                    Reading{"45s", Counted(0, 0, 45)},
                    Reading{"1 hour 20 minutes", Counted(1, 20, 0)},
                    Reading{"3d 4h", Counted(76, 0, 0)}, Reading{"1 day", Counted(24, 0, 0)},
                    Reading{"2 DAYS", Counted(48, 0, 0)}, Reading{"1H 1Min 1SeC", Counted(1, 1, 1)},
                    Reading{"1hours2mins3secs", Counted(1, 2, 3)},
                    Reading{"4 hours 3 minutes 2 seconds 1 day", Counted(28, 3, 2)},
                    Reading{"1s 1m 1h 1d", Counted(25, 1, 1)},
                    Reading{"\t1h\t30m\t", Counted(1, 30, 0)},
                    Reading{"-1h 30m", Negated(Counted(1, 30, 0))},
                    Reading{"+ 45 sec", Counted(0, 0, 45)}, Reading{"-0h", Counted(0, 0, 0)},
                    Reading{"000000000000000000000000001h", Counted(1, 0, 0)}));

// Weeks are a unit as the others are: seven days, once a line, their
// fractions exact, and within the same bound of 10^9 hours.
INSTANTIATE_TEST_SUITE_P(
    Weeks, ReadSumLineTest,
    testing::Values(Reading{"2w 3d", Counted(408, 0, 0)}, Reading{"1 week", Counted(168, 0, 0)},
                    Reading{"1.5 weeks", Counted(252, 0, 0)}, Reading{"2 WKS", Counted(336, 0, 0)},
                    Reading{"1wk 1d 1h 1m 1s", Counted(193, 1, 1)},
                    Reading{"1s 1w", Counted(168, 0, 1)},
                    Reading{"-1W", Negated(Counted(168, 0, 0))},
                    Reading{"0.123456789w", Counted(20, 44, 26, 665987)},
                    Reading{"0.00000001w", Counted(0, 0, 0, 6048)},
                    Reading{"5952380w 22h", Counted(999999862, 0, 0)},
                    Reading{"5952381w", NotCounted{kTooLargeReason}},
                    Reading{std::string(20, '9') + "w " + std::string(20, '9') + "d " +
                                std::string(20, '9') + "h " + std::string(20, '9') + "m " +
                                std::string(20, '9') + "s",
                            NotCounted{kTooLargeReason}},
                    Reading{"1w 2 weeks", NotCounted{"unit \"w\" twice"}},
                    Reading{"1 wk 1 wks", NotCounted{"unit \"w\" twice"}}));

// Every kind of line that is not counted, each with the reason it shows.
INSTANTIATE_TEST_SUITE_P(
    NotCountedLines, ReadSumLineTest,
    testing::Values(
        Reading{"7.5", NotCounted{kNoUnitReason}}, Reading{"-7", NotCounted{kNoUnitReason}},
        Reading{"7 # hours", NotCounted{kNoUnitReason}}, Reading{"1,5", kComma},
        Reading{"1,5h", kComma}, Reading{"1:30,5", kComma}, Reading{"1h, 2m", kComma},
        Reading{"10,000s", NotCounted{kThousandsCommaReason}},
        Reading{"-", NotCounted{kNoNumberReason}}, Reading{"+ # note", NotCounted{kNoNumberReason}},
        Reading{"- \t", NotCounted{kNoNumberReason}},
        Reading{"+-1h", NotCounted{kSignInsideReason}},
        Reading{"1h -30m", NotCounted{kSignInsideReason}},
        Reading{"1:-30", NotCounted{kSignInsideReason}},
        Reading{"1h 30", NotCounted{kNumberWithoutUnitReason}},
        Reading{"1h30", NotCounted{kNumberWithoutUnitReason}},
        Reading{"1 30", NotCounted{kNumberWithoutUnitReason}},
        Reading{"1x", NotCounted{kUnknownUnitReason}},
        Reading{"1 hourss", NotCounted{kUnknownUnitReason}},
        Reading{"1 e5", NotCounted{kUnknownUnitReason}},
        Reading{"1h 2h", NotCounted{kHoursTwiceReason}},
        Reading{"1 hour 2 hrs", NotCounted{kHoursTwiceReason}},
        Reading{"1d 2 days", NotCounted{kDaysTwiceReason}},
        Reading{"1m 1min", NotCounted{kMinutesTwiceReason}},
        Reading{"1 sec 2 s", NotCounted{kSecondsTwiceReason}},
        Reading{"h", NotCounted{kUnitWithoutNumberReason}},
        Reading{"1h m", NotCounted{kUnitWithoutNumberReason}},
        Reading{"hello", NotCounted{kUnknownWordReason}},
        Reading{"1 hour and 20 minutes", NotCounted{kUnknownWordReason}},
        Reading{".", NotCounted{kLonePeriodReason}}, Reading{".h", NotCounted{kLonePeriodReason}},
        Reading{"1h .", NotCounted{kLonePeriodReason}},
        Reading{"1.2.3h", NotCounted{kTwoPeriodsReason}},
        Reading{"1..5h", NotCounted{kTwoPeriodsReason}},
        Reading{"1e5h", NotCounted{kExponentReason}}, Reading{"2E-3s", NotCounted{kExponentReason}},
        Reading{"1:30e2", NotCounted{kExponentReason}},
        Reading{"1:2:3:4", NotCounted{kTooManyColonsReason}},
        Reading{"1:30:", NotCounted{kEmptyClockPartReason}},
        Reading{":30", NotCounted{kEmptyClockPartReason}},
        Reading{"1::30", NotCounted{kEmptyClockPartReason}},
        Reading{"1:.:30", NotCounted{kLonePeriodReason}},
        Reading{"1.5:30", NotCounted{kClockFractionReason}},
        Reading{"1:30.5:00", NotCounted{kClockFractionReason}},
        Reading{"1: 30", NotCounted{kClockBlankReason}},
        Reading{"1:30 45", NotCounted{kClockBlankReason}},
        Reading{"1:30h", NotCounted{kClockUnitReason}},
        Reading{"1h 2:30", NotCounted{kClockUnitReason}},
        Reading{"1\xC2\xA0h", NotCounted{kNoBreakSpaceReason}},
        Reading{"1h\xC2\xA0", NotCounted{kNoBreakSpaceReason}},
        Reading{"\xC2\xA0"
                "1:30",
                NotCounted{kNoBreakSpaceReason}},
        Reading{"1h *", NotCounted{kUnexpectedCharacterReason}},
        Reading{"1h\n", NotCounted{"an invisible character (U+000A)"}},
        Reading{"1h\r\r", NotCounted{"an invisible character (U+000D)"}},
        Reading{std::string("1h\0", 3), NotCounted{"an invisible character (U+0000)"}},
        Reading{"\xEF\xBB\xBF"
                "1h",
                NotCounted{"an invisible character (U+FEFF)"}},
        Reading{"\xE2\x88\x92"
                "1h",
                NotCounted{kUnexpectedCharacterReason}},
        // U+FFFD, the reader's mark of bytes of the file that are no text,
        // refuses its line wherever it stands, in a note too.
        Reading{"1\xEF\xBF\xBDh", NotCounted{kNotTextReason}},
        Reading{"1h # r\xEF\xBF\xBDunion", NotCounted{kNotTextReason}},
        Reading{"\xEF\xBF\xBD", NotCounted{kNotTextReason}},
        Reading{"1,5h \xEF\xBF\xBD", NotCounted{kNotTextReason}},
        Reading{"1000000000h", NotCounted{kTooLargeReason}},
        Reading{"-1000000000h", NotCounted{kTooLargeReason}},
        Reading{std::string(10000, '9') + "s", NotCounted{kTooLargeReason}},
        Reading{std::string(10000, ','), kComma},
        Reading{std::string(10000, '1'), NotCounted{kNoUnitReason}}));

// Text pasted from a spreadsheet, a calendar or a web page: each reason
// names what the line holds, and the lines beside it keep theirs.
INSTANTIATE_TEST_SUITE_P(
    PastedText, ReadSumLineTest,
    testing::Values(
        // A time of day, with or without a blank, in any case.
        Reading{"1:30:00 PM", NotCounted{kTimeOfDayReason}},
        Reading{"9:15 am", NotCounted{kTimeOfDayReason}},
        Reading{"13:00 PM", NotCounted{kTimeOfDayReason}},
        Reading{"9:15am", NotCounted{kTimeOfDayReason}},
        Reading{"7 p.m.", NotCounted{kTimeOfDayReason}},
        Reading{"11pm # late", NotCounted{kTimeOfDayReason}}, Reading{"1:30:00", Counted(1, 30, 0)},
        Reading{"1:30 45", NotCounted{kClockBlankReason}},
        Reading{"1:30h", NotCounted{kClockUnitReason}},
        Reading{"1:30 pmx", NotCounted{kClockBlankReason}},
        Reading{"pm", NotCounted{kUnknownWordReason}},
        // Thousands separators, by the three digits after the comma; any
        // other comma is a decimal one.
        Reading{"1,000h", NotCounted{kThousandsCommaReason}},
        Reading{"1,000,000 s", NotCounted{kThousandsCommaReason}},
        Reading{"-2,500m", NotCounted{kThousandsCommaReason}}, Reading{"1.000h", Counted(1, 0, 0)},
        Reading{"1000h", Counted(1000, 0, 0)}, Reading{"1,5h", kComma}, Reading{"1,50h", kComma},
        Reading{"1,0000h", kComma}, Reading{"0,500h", kComma}, Reading{"1234,000h", kComma},
        Reading{"1h,000", kComma},
        // A word before the duration, after a blank or a tab, with a colon
        // or not.
        Reading{"Monday\t8:15", NotCounted{kWordBeforeReason}},
        Reading{"Monday 8:15", NotCounted{kWordBeforeReason}},
        Reading{"Total: 3h 20m", NotCounted{kWordBeforeReason}},
        Reading{"Mon .5h", NotCounted{kWordBeforeReason}},
        Reading{"8:15 # Monday", Counted(8, 15, 0)},
        Reading{"h 8:15", NotCounted{kClockUnitReason}},
        Reading{"hello", NotCounted{kUnknownWordReason}},
        Reading{"hello world", NotCounted{kUnknownWordReason}},
        Reading{"Monday8:15", NotCounted{kClockUnitReason}},
        Reading{"1 hour and 20 minutes", NotCounted{kUnknownWordReason}},
        // A character that shows as nothing is named by its code, before
        // anything else the line holds; in a note it does no harm.
        Reading{"1h\xEF\xBB\xBF", NotCounted{"an invisible character (U+FEFF)"}},
        Reading{"\xEF\xBB\xBF"
                "1,5h",
                NotCounted{"an invisible character (U+FEFF)"}},
        Reading{"1\xE2\x80\x8B"
                "30m",
                NotCounted{"an invisible character (U+200B)"}},
        Reading{"- \xE2\x81\xA0"
                "1h",
                NotCounted{"an invisible character (U+2060)"}},
        Reading{"1h\xC2\xAD", NotCounted{"an invisible character (U+00AD)"}},
        Reading{"1h\xC2\x85", NotCounted{"an invisible character (U+0085)"}},
        Reading{"1h\x7F", NotCounted{"an invisible character (U+007F)"}},
        Reading{"\x1B[0m1h", NotCounted{"an invisible character (U+001B)"}},
        Reading{std::string("Monday\0 8:15", 13), NotCounted{"an invisible character (U+0000)"}},
        Reading{std::string("1h # a\0b", 9), Counted(1, 0, 0)},
        Reading{"1h\t30m", Counted(1, 30, 0)}, Reading{"1h\r", Counted(1, 0, 0)},
        Reading{"1h \xE2\x80\x83", NotCounted{kUnexpectedCharacterReason}},
        Reading{"\xEF\xBB\xBF", NotCounted{"an invisible character (U+FEFF)"}},
        Reading{"\xEF\xBB\xBF# note", NotCounted{"an invisible character (U+FEFF)"}}));

// A Reading row with the unit for plain numbers added. The rows are filled by position, so the
// order of the fields matters to every row of the table.
struct PlainReading {
    PlainNumbers plain;
    std::string line;
    LineReading expected;
};

// Shows the unit as the enumerator's number, so reading a failure takes a look at the order in
// which PlainNumbers declares its values.
void PrintTo(const PlainReading &row, std::ostream *out) {
    *out << '"' << row.line << "\" with plain numbers as unit " << static_cast<int>(row.plain);
}

class PlainNumbersTest : public testing::TestWithParam<PlainReading> {};

// Read without a chosen unit, "7.5" is refused with kNoUnitReason; here the same text is 7:30:00,
// 0:07:30 or 7.5 s, depending on the argument. The choice lifts that one refusal and leaves the
// others standing, so "1,5" still fails for its comma.
TEST_P(PlainNumbersTest, CountsAPlainNumberInTheChosenUnit) {
    // The names bind by position and must follow the order of the fields in PlainReading.
    const auto &[plain, line, expected] = GetParam();
    EXPECT_EQ(ReadSumLine(line, plain), expected) << "line \"" << line << "\"";
}

constexpr PlainNumbers kHours = PlainNumbers::Hours;
constexpr PlainNumbers kMinutes = PlainNumbers::Minutes;
constexpr PlainNumbers kSeconds = PlainNumbers::Seconds;

INSTANTIATE_TEST_SUITE_P(
    Choices, PlainNumbersTest,
    testing::Values(PlainReading{kHours, "7.5", Counted(7, 30, 0)},
                    PlainReading{kMinutes, "7.5", Counted(0, 7, 30)},
                    PlainReading{kSeconds, "7.5", Counted(0, 0, 7, 500000)},
                    PlainReading{kMinutes, "- .5 # note", Negated(Counted(0, 0, 30))},
                    // Only a line of one number is plain; units and clocks keep theirs.
                    PlainReading{kHours, "7.5m", Counted(0, 7, 30)},
                    PlainReading{kSeconds, "1:30", Counted(1, 30, 0)},
                    PlainReading{kHours, "1h 30", NotCounted{kNumberWithoutUnitReason}},
                    PlainReading{kHours, "1 30", NotCounted{kNumberWithoutUnitReason}},
                    PlainReading{kHours, "1,5", NotCounted{kCommaReason}},
                    PlainReading{kHours, "1000000000", NotCounted{kTooLargeReason}},
                    PlainReading{kSeconds, "3599999999999.9999994",
                                 Counted(999999999, 59, 59, 999999)}));

// A Reading row with the meaning of a two-part time added, again filled by position.
struct ColonReading {
    ColonTimes colon;
    std::string line;
    LineReading expected;
};

// Names the setting as the form it stands for, since the same line, such as "3:45", appears in the
// table under both settings with different results.
void PrintTo(const ColonReading &row, std::ostream *out) {
    *out << '"' << row.line << "\" with colon times as "
         << (row.colon == ColonTimes::MinutesSeconds ? "m:ss" : "h:mm");
}

class ColonTimesTest : public testing::TestWithParam<ColonReading> {};

// The setting decides what "3:45" means: 3 h 45 min or 3 min 45 s, a factor of 60. It also reaches
// the reason texts that suggest a clock form, so a refusal must offer m:ss when that is how the
// line would be read.
TEST_P(ColonTimesTest, ReadsTwoPartsInTheChosenUnits) {
    const auto &[colon, line, expected] = GetParam();
    // The colon setting is the third argument, so the second has to be given too.
    // PlainNumbers::NotCounted keeps a number without a unit refused, which the "7.5" row relies
    // on.
    EXPECT_EQ(ReadSumLine(line, PlainNumbers::NotCounted, colon), expected)
        << "line \"" << line << "\"";
}

// With hours first, the first part reaches the bound at 10^9. With minutes first it does so at 60
// times that, which is why "59999999999:59.9999994" is still the largest entry and
// "60000000000:00" is too large.
constexpr ColonTimes kHoursMinutes = ColonTimes::HoursMinutes;
constexpr ColonTimes kMinutesSeconds = ColonTimes::MinutesSeconds;

// With m:ss two parts are minutes and seconds under the rules h:mm has:
// the first part whole and of any size, the last one of any size too and
// with a fraction if need be. Three parts are h:mm:ss either way.
INSTANTIATE_TEST_SUITE_P(
    Choices, ColonTimesTest,
    testing::Values(
        ColonReading{kHoursMinutes, "3:45", Counted(3, 45, 0)},
        ColonReading{kMinutesSeconds, "3:45", Counted(0, 3, 45)},
        ColonReading{kMinutesSeconds, "90:30", Counted(1, 30, 30)},
        ColonReading{kMinutesSeconds, "3:45.5", Counted(0, 3, 45, 500000)},
        ColonReading{kMinutesSeconds, "0:0.0000005", Counted(0, 0, 0, 1)},
        ColonReading{kMinutesSeconds, "0:90", Counted(0, 1, 30)},
        ColonReading{kMinutesSeconds, "- 4:05 # encore", Negated(Counted(0, 4, 5))},
        ColonReading{kMinutesSeconds, "1:30:45", Counted(1, 30, 45)},
        ColonReading{kMinutesSeconds, "0:0:1.25", Counted(0, 0, 1, 250000)},
        ColonReading{kMinutesSeconds, "59999999999:59.9999994", Counted(999999999, 59, 59, 999999)},
        ColonReading{kMinutesSeconds, "60000000000:00", NotCounted{kTooLargeReason}},
        ColonReading{kMinutesSeconds, "3.5:45", NotCounted{kClockFractionReason}},
        ColonReading{kMinutesSeconds, "3:", NotCounted{kEmptyClockPartReason}},
        ColonReading{kMinutesSeconds, "3:45 s", NotCounted{kClockBlankReason}},
        // Units and plain numbers are read as before; the advice
        // to write a clock form names the one chosen.
        ColonReading{kMinutesSeconds, "3m 45s", Counted(0, 3, 45)},
        ColonReading{kMinutesSeconds, "7.5", NotCounted{"no unit: add h, m or s, or write m:ss"}},
        ColonReading{kMinutesSeconds, "1:2:3:4",
                     NotCounted{"too many colons: write m:ss or h:mm:ss"}},
        ColonReading{kMinutesSeconds, "1h 2:3:4:5",
                     NotCounted{"too many colons: write m:ss or h:mm:ss"}},
        ColonReading{kHoursMinutes, "1:2:3:4", NotCounted{kTooManyColonsReason}}));

} // namespace
} // namespace hourvane
