/*
 * Pins the display text of numbers: at most 15 significant digits, without trailing zeros, in
 * plain digits or with an exponent. Tables cover the two notations, and separate tests cover exact
 * ties and integer arguments. The notation is chosen from the rounded value, so a number just
 * under a limit may be shown in the form of the limit itself.
 */
#include "numeric/show_number.h"

#include <gtest/gtest.h>
#include <limits>

namespace hourvane {
namespace {

struct Shown {
    double value;
    const char *text;
};

// Names a failing row by its expected text; GoogleTest finds it through the namespace of Shown.
void PrintTo(const Shown &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

class ShowNumberTest : public testing::TestWithParam<Shown> {};

TEST_P(ShowNumberTest, WritesTheDisplayText) {
    const auto &[value, text] = GetParam();
    EXPECT_EQ(ShowNumber(value), text) << "value " << value;
}

// Plain digits run from 0.0001 up to values that round to 15 digits before the point, such as
// 1e14. Fifteen digits hide binary noise, so 0.1 + 0.2 shows as 0.3, and -0.0 loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Fixed, ShowNumberTest,
    testing::Values(Shown{0.0, "0"}, Shown{-0.0, "0"}, Shown{1.5, "1.5"}, Shown{0.5, "0.5"},
                    Shown{-0.25, "-0.25"}, Shown{1.0 / 3.0, "0.333333333333333"},
                    Shown{2.0 / 3.0, "0.666666666666667"}, Shown{0.1 + 0.2, "0.3"},
                    Shown{30.5, "30.5"}, Shown{0.000277778, "0.000277778"},
                    Shown{12.3456789, "12.3456789"}, Shown{103656339, "103656339"},
                    Shown{123456789012345, "123456789012345"}, Shown{0.0001, "0.0001"},
                    Shown{59.99999999999909, "59.9999999999991"}, Shown{-1, "-1"},
                    Shown{1e14, "100000000000000"}, Shown{28793.4275, "28793.4275"}));

// 999999999999999.9 rounds up to 1E+15 and so takes an exponent, while 0.0000999... rounds up to
// 0.0001 and needs none. The exponent has at least two digits. The largest double would round to
// 1.79769313486232E+308, which no double can hold, so its digits are cut to end in 231.
INSTANTIATE_TEST_SUITE_P(Exponent, ShowNumberTest,
                         testing::Values(Shown{1e15, "1E+15"}, Shown{1e20, "1E+20"},
                                         Shown{1.5e300, "1.5E+300"}, Shown{2.778e-6, "2.778E-06"},
                                         Shown{0.00001, "1E-05"}, Shown{999999999999999.9, "1E+15"},
                                         Shown{-1234567890123456.0, "-1.23456789012346E+15"},
                                         Shown{0.000099999999999999999, "0.0001"},
                                         Shown{3.6e-5, "3.6E-05"},
                                         Shown{4.9406564584124654e-324, "4.94065645841247E-324"},
                                         Shown{1.7976931348623157e308, "1.79769313486231E+308"},
                                         Shown{1.79769313486231e308, "1.79769313486231E+308"},
                                         Shown{1e100, "1E+100"},
                                         // The widest texts, at both ends of the range.
                                         Shown{-4.9406564584124654e-324, "-4.94065645841247E-324"},
                                         Shown{-1.7976931348623157e308, "-1.79769313486231E+308"}));

// These values have 16 digits before the point, so the last of them is rounded away. The first is
// no tie: 4.5 out of 10 is below half and goes down.
TEST(ShowNumberTies, RoundsAnExactHalfToEven) {
    // 0.5 + 2^-49 needs 17 significant digits; rounded to 15 it stays 0.5 only
    // if digits beyond the fifteenth are taken from the exact binary value.
    EXPECT_EQ(ShowNumber(1125899906842624.5), "1.12589990684262E+15");
    EXPECT_EQ(ShowNumber(1125899906842625.0), "1.12589990684262E+15"); // ...2625 -> even 2
    EXPECT_EQ(ShowNumber(1125899906842635.0), "1.12589990684264E+15"); // ...2635 -> even 4
}

TEST(ShowNumberIntegers, WritesDigits) {
    EXPECT_EQ(ShowNumber(0), "0");
    EXPECT_EQ(ShowNumber(59), "59");
    EXPECT_EQ(ShowNumber(1583), "1583");
    EXPECT_EQ(ShowNumber(-1), "-1");
    // The one 32-bit value whose negation does not fit 32 bits, so its digits cannot be had by
    // negating it at that width.
    EXPECT_EQ(ShowNumber(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(ShowNumber(std::int16_t{31}), "31");
}

} // namespace
} // namespace hourvane
