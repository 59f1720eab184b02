/*
 * Checks ConvertFraction, which turns an entered text and an optional unit into either a shown
 * time or a refusal. The tables compare whole outcomes, including the exact texts of hours,
 * minutes and seconds. The sweeps at the end instead generate long runs of decimal inputs, read
 * the resulting texts back as numbers and compare them with a split done in integer tenths of a
 * second. That integer split is independent of the converter's own floating-point steps, so it can
 * serve as the reference.
 */
#include "fraction/converter.h"
#include "numeric/read_number.h"
#include "shared/printers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace hourvane {

// Hands the alternative held to its own PrintTo. Each alternative needs such an overload: without
// one it would convert back to the variant, and this function would call itself without end.
void PrintTo(const ConverterOutcome &outcome, std::ostream *out) {
    std::visit([out](const auto &value) { PrintTo(value, out); }, outcome);
}

namespace {

constexpr std::optional<ConverterUnit> kHours = ConverterUnit::Hours;
constexpr std::optional<ConverterUnit> kMinutes = ConverterUnit::Minutes;
constexpr std::optional<ConverterUnit> kNoUnit = std::nullopt;

const Refusal kNegative{.message = "No Negative Values", .clears = true};
const Refusal kNoUnitChosen{.message = "Select Hours Or Minutes"};
const Refusal kTooManyHours{.message = "In Excess Of 999 Hours", .clears = true};

struct Conversion {
    const char *text;
    std::optional<ConverterUnit> unit;
    // Holds a time or a refusal, so one test body serves successful and refused inputs alike.
    ConverterOutcome outcome;
};

// The unit is tested for presence before it is dereferenced, since reading an empty optional is
// undefined.
void PrintTo(const Conversion &row, std::ostream *out) {
    *out << '"' << row.text << "\" in "
         << (!row.unit                           ? "no unit"
             : *row.unit == ConverterUnit::Hours ? "hours"
                                                 : "minutes");
}

class ConvertFractionTest : public testing::TestWithParam<Conversion> {};

TEST_P(ConvertFractionTest, GivesTheOutcome) {
    const Conversion &row = GetParam();
    EXPECT_EQ(ConvertFraction(row.text, row.unit), row.outcome);
}

// Takes texts rather than numbers so that the tables also pin down the formatting, such as
// "3.6E-05" for very small seconds.
ShownTime Shown(const char *hours, const char *minutes, const char *seconds) {
    return {hours, minutes, seconds};
}

// 12.345 hours leaves 0.345 hours, or 20.7 minutes, after the whole hours; the 0.7 minutes are 42
// seconds. "1:30" counts as 1 in either unit, text without a number counts as 0, and "&H10" is
// read as hexadecimal 16.
INSTANTIATE_TEST_SUITE_P(Examples, ConvertFractionTest,
                         testing::Values(Conversion{"", kHours, Shown("0", "0", "0")},
                                         Conversion{"", kMinutes, Shown("0", "0", "0")},
                                         Conversion{"1:30", kHours, Shown("1", "0", "0")},
                                         Conversion{"1:30", kMinutes, Shown("0", "1", "0")},
                                         Conversion{"abc", kHours, Shown("0", "0", "0")},
                                         Conversion{"1.5", kHours, Shown("1", "30", "0")},
                                         Conversion{"90", kMinutes, Shown("1", "30", "0")},
                                         Conversion{"0.1", kHours, Shown("0", "6", "0")},
                                         Conversion{"12.345", kHours, Shown("12", "20", "42")},
                                         Conversion{"45.5", kMinutes, Shown("0", "45", "30")},
                                         Conversion{"-0", kHours, Shown("0", "0", "0")},
                                         Conversion{"&H10", kMinutes, Shown("0", "16", "0")}));

// Below 60 minutes the short path; from 60 on the hour decomposition.
INSTANTIATE_TEST_SUITE_P(
    MinutesAroundAnHour, ConvertFractionTest,
    testing::Values(Conversion{"59.99", kMinutes, Shown("0", "59", "59.4")},
                    Conversion{"59.9999999", kMinutes, Shown("0", "59", "59.999994")},
                    Conversion{"59.99999999999999", kMinutes, Shown("1", "0", "0")},
                    Conversion{"60", kMinutes, Shown("1", "0", "0")}));

// Seconds of exactly 60 after the steps, and seconds a hair below 60 that
// round to 60: both advance the minute, and 60 minutes advance the hour.
INSTANTIATE_TEST_SUITE_P(
    Carries, ConvertFractionTest,
    testing::Values(Conversion{"61", kMinutes, Shown("1", "1", "0")},
                    Conversion{"1.15", kHours, Shown("1", "9", "0")},
                    Conversion{"70.1", kHours, Shown("70", "6", "0")},
                    Conversion{"2.05", kHours, Shown("2", "3", "0")},
                    Conversion{"1.99999999999", kHours, Shown("2", "0", "0")},
                    Conversion{"1.00000001", kHours, Shown("1", "0", "3.6E-05")},
                    Conversion{"0.99999999", kHours, Shown("0", "59", "59.999964")}));

// The limit applies to the time after rounding. 999.99999999 hours is 0.000036 seconds short of
// 1000 and is still shown, with 59.999964 seconds; 999.9999999999 hours is only 0.00000036 seconds
// short, rounds up and is refused.
INSTANTIATE_TEST_SUITE_P(
    HourLimit, ConvertFractionTest,
    testing::Values(Conversion{"999.99", kHours, Shown("999", "59", "24")},
                    Conversion{"59999.99", kMinutes, Shown("999", "59", "59.4")},
                    Conversion{"999.99999999", kHours, Shown("999", "59", "59.999964")},
                    Conversion{"1000", kHours, kTooManyHours},
                    Conversion{"60000", kMinutes, kTooManyHours},
                    Conversion{"1E+20", kHours, kTooManyHours},
                    Conversion{"&H7FFF", kHours, kTooManyHours},
                    // Seconds that round up to 60 in the last minute carry
                    // into hour 1000, which is refused.
                    Conversion{"999.9999999999", kHours, kTooManyHours},
                    Conversion{"59999.999999999", kMinutes, kTooManyHours}));

// Values beyond the range of a double, and values whose product with 3600 or
// 60 overflows, lie far above 999 hours.
INSTANTIATE_TEST_SUITE_P(BeyondTheRealRange, ConvertFractionTest,
                         testing::Values(Conversion{"1E400", kHours, kTooManyHours},
                                         Conversion{"1E400", kMinutes, kTooManyHours},
                                         Conversion{"9E99", kHours, kTooManyHours},
                                         Conversion{"5E+304", kHours, kTooManyHours},
                                         Conversion{"3E+306", kMinutes, kTooManyHours},
                                         Conversion{"1E308", kMinutes, kTooManyHours},
                                         Conversion{"&HFFFFFFFFF", kHours, kTooManyHours},
                                         Conversion{"1E400", kNoUnit, kNoUnitChosen},
                                         Conversion{"-1E400", kHours, kNegative}));

// A negative value is refused and cleared before the unit is looked at.
INSTANTIATE_TEST_SUITE_P(Refusals, ConvertFractionTest,
                         testing::Values(Conversion{"-1", kHours, kNegative},
                                         Conversion{"-1", kMinutes, kNegative},
                                         Conversion{"-1", kNoUnit, kNegative},
                                         Conversion{"-0.0000001", kNoUnit, kNegative},
                                         Conversion{"&HFFFF", kHours, kNegative},
                                         Conversion{"5", kNoUnit, kNoUnitChosen},
                                         Conversion{"", kNoUnit, kNoUnitChosen}));

// The parts of a result, read back from its texts.
struct ReadBack {
    double hours;
    double minutes;
    double seconds;
};

// std::get throws if the outcome is a refusal, so callers must first check that it holds a
// ShownTime.
ReadBack Read(const ConverterOutcome &outcome) {
    const ShownTime &shown = std::get<ShownTime>(outcome);
    return {ReadNumber(shown.hours), ReadNumber(shown.minutes), ReadNumber(shown.seconds)};
}

// count / 10^places written out with exactly `places` decimals.
std::string Decimal(std::int64_t count, int places) {
    // The text is built from the integer's digits, so no binary rounding can creep into the input.
    // The count must not be negative, because a minus sign would be taken for a digit.
    std::string digits = std::to_string(count);
    if (digits.size() <= static_cast<std::size_t>(places)) {
        // Pads to one digit more than the decimals, so that a digit always stands before the
        // point: 5 with 2 places becomes "005" and then "0.05", while 100 needs no padding and
        // gives "1.00".
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
    return digits;
}

// Converts every multiple of one step below `steps` steps and compares the
// result with the exact split of its tenths of a second.
void ExpectExactSplits(std::int64_t steps, int places, ConverterUnit unit,
                       std::int64_t tenthsPerStep) {
    for (std::int64_t k = 0; k < steps; ++k) {
        const std::string text = Decimal(k, places);
        const ConverterOutcome outcome = ConvertFraction(text, unit);
        // Must come before Read, which would throw on a refusal. A failed assertion leaves only
        // this helper, so the calling test carries on with its next statement.
        ASSERT_TRUE(std::holds_alternative<ShownTime>(outcome)) << text;
        const ReadBack got = Read(outcome);
        // For "1.15" hours, k is 115 and the total 41400 tenths: 41400 / 36000 gives 1 hour, 41400
        // / 600 = 69 leaves 9 minutes after the modulo, and 41400 % 600 leaves 0 seconds.
        const std::int64_t tenths = tenthsPerStep * k;
        ASSERT_EQ(got.hours, static_cast<double>(tenths / 36'000)) << text;
        ASSERT_EQ(got.minutes, static_cast<double>((tenths / 600) % 60)) << text;
        // Compared without tolerance: the integer remainder divided once by 10.0 gives the double
        // nearest to the decimal value, for example 594 tenths for 59.4.
        ASSERT_EQ(got.seconds, static_cast<double>(tenths % 600) / 10.0) << text;
    }
}

TEST(ConvertFraction, GivesExactTimesForEveryHundredthOfAnHourBelow1000) {
    // A hundredth of an hour is 36 seconds.
    ExpectExactSplits(100'000, 2, ConverterUnit::Hours, 360);
    // The sweep ends at 999.99, so this is the very next step and the first one past the limit.
    EXPECT_EQ(ConvertFraction("1000.00", kHours), ConverterOutcome(kTooManyHours));
}

TEST(ConvertFraction, GivesExactTimesForEveryHundredthOfAMinuteBelow60Hours) {
    // A hundredth of a minute is 0.6 seconds; both paths, and the change at
    // 60 minutes, are on the way.
    ExpectExactSplits(360'000, 2, ConverterUnit::Minutes, 6);
}

TEST(ConvertFraction, GivesExactTimesForEveryTenthOfAMinuteBelow1000Hours) {
    // A tenth of a minute is 6 seconds, or 60 tenths of a second. The last step is 59999.9
    // minutes, which is 999 hours, 59 minutes and 54 seconds.
    ExpectExactSplits(600'000, 1, ConverterUnit::Minutes, 60);
    EXPECT_EQ(ConvertFraction("60000.0", kMinutes), ConverterOutcome(kTooManyHours));
}

} // namespace
} // namespace hourvane
