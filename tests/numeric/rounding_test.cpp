/*
 * Checks the rounding helpers at the places where a double's exact binary value decides the
 * result. RoundTo, ToInt16 and ToInt32 send exact halves to the even neighbour, and the integer
 * conversions return an empty optional when the rounded value does not fit. Values that cannot be
 * rounded come back from RoundTo unchanged.
 */
#include "numeric/rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace hourvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// No tolerance is applied: 5.0000001 is not whole, while 2000.0 / 400.0 is exactly 5. 1e20 must
// pass although it is beyond any 64-bit integer.
TEST(IsWhole, ComparesExactly) {
    EXPECT_TRUE(IsWhole(3));
    EXPECT_TRUE(IsWhole(0));
    EXPECT_TRUE(IsWhole(-2));
    EXPECT_TRUE(IsWhole(1e20));
    EXPECT_FALSE(IsWhole(2.5));
    EXPECT_FALSE(IsWhole(-0.5));
    EXPECT_FALSE(IsWhole(5.0000001));
    EXPECT_FALSE(IsWhole(1999.0 / 4.0));
    EXPECT_TRUE(IsWhole(2000.0 / 400.0));
    EXPECT_FALSE(IsWhole(kNaN));
}

// Cutting off the fraction would turn -0.0001 into 0; going down gives -1.
TEST(Floor, GoesDownForNegativeValues) {
    EXPECT_EQ(Floor(2.7), 2);
    EXPECT_EQ(Floor(59.99999), 59);
    EXPECT_EQ(Floor(-0.5), -1);
    EXPECT_EQ(Floor(-0.0001), -1);
    EXPECT_EQ(Floor(-2), -2);
    EXPECT_EQ(Floor(1e300), 1e300);
}

TEST(RoundTo, RoundsTheExactValueHalfToEven) {
    EXPECT_EQ(RoundTo(59.99999999997, 6), 60);
    EXPECT_EQ(RoundTo(1.0 / 3600.0, 9), 0.000277778);
    EXPECT_EQ(RoundTo(0.01 / 3600.0, 9), 0.000002778);
    // 0.00390625 is 2 to the -8th, which a double holds exactly, so the seventh place is a true
    // tie and the even 2 stays.
    EXPECT_EQ(RoundTo(0.00390625, 7), 0.0039062); // an exact half
    EXPECT_EQ(RoundTo(0.00390635, 7), 0.0039064); // the double lies above the half
    EXPECT_EQ(RoundTo(2.5, 0), 2);
    EXPECT_EQ(RoundTo(3.5, 0), 4);
    EXPECT_EQ(RoundTo(-2.5, 0), -2);
    EXPECT_EQ(RoundTo(10.3 - 0.1, 7), 10.2);
    EXPECT_EQ(RoundTo(1e300, 9), 1e300);
    EXPECT_EQ(RoundTo(-1.7976931348623157e308, 9), -1.7976931348623157e308);
    EXPECT_EQ(RoundTo(4.9e-324, 9), 0);
}

// std::to_chars would quietly round a negative count of places to six.
TEST(RoundTo, LeavesXAloneForPlacesItDoesNotRoundTo) {
    EXPECT_EQ(RoundTo(0.1234567891, -1), 0.1234567891);
    // 6e-21 becomes 1e-20 only at 20 places, so this also pins the constant; one place more leaves
    // the value as it is.
    EXPECT_EQ(RoundTo(6e-21, kMostRoundingPlaces), 1e-20);
    EXPECT_EQ(RoundTo(6e-21, kMostRoundingPlaces + 1), 6e-21);
}

TEST(RoundTo, LeavesNonFiniteValuesAlone) {
    EXPECT_EQ(RoundTo(kInf, 6), kInf);
    EXPECT_EQ(RoundTo(-kInf, 6), -kInf);
    EXPECT_TRUE(std::isnan(RoundTo(kNaN, 6)));
}

// Rounding comes before the range check, which makes the two ends differ: 32767.5 ties to the even
// 32768 and is refused, while -32768.5 ties to the even -32768 and fits.
TEST(ToInt16, RoundsHalfToEvenWithinRange) {
    EXPECT_EQ(ToInt16(1999.5), 2000);
    EXPECT_EQ(ToInt16(2000.5), 2000);
    EXPECT_EQ(ToInt16(99.5), 100);
    EXPECT_EQ(ToInt16(-2.5), -2);
    EXPECT_EQ(ToInt16(-0.5), 0);
    EXPECT_EQ(ToInt16(-0.4999999999999999), 0);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_EQ(ToInt16(32767.5), std::nullopt);
    EXPECT_EQ(ToInt16(-32768.6), std::nullopt);
    EXPECT_EQ(ToInt16(9e99), std::nullopt);
    EXPECT_EQ(ToInt16(kInf), std::nullopt);
    EXPECT_EQ(ToInt16(kNaN), std::nullopt);
}

TEST(ToInt32, FailsOutsideItsRange) {
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_EQ(ToInt32(2147483647.5), std::nullopt);
    EXPECT_EQ(ToInt32(2147483648.0), std::nullopt);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int before the minus is
    // applied.
    EXPECT_EQ(ToInt32(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(ToInt32(-2147483648.6), std::nullopt);
    // This is 2 to the 52nd plus 1. Its low 32 bits are 1, so a conversion that wrapped would
    // return a plausible 1.
    EXPECT_EQ(ToInt32(4503599627370497.0), std::nullopt);
    EXPECT_EQ(ToInt32(-kInf), std::nullopt);
}

} // namespace
} // namespace hourvane
