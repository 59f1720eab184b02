/*
 * Pins how text becomes a double through three readers of differing strictness. ReadNumber takes
 * the number at the start of the text and gives 0 when there is none, ReadsWhole tells whether
 * something would be left over, and ParseNumber gives a value only for a text that is a decimal
 * number and nothing else. The same text can therefore fare differently: "1 2" reads as 12, is not
 * whole, and parses to no value. Tables of rows feed the parameterized tests, while the plain
 * tests cover range, length and rounding.
 */
#include "numeric/read_number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace hourvane {
namespace {

struct Reading {
    std::string text;
    double value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Reading;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Reading &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

class ReadNumberTest : public testing::TestWithParam<Reading> {};

TEST_P(ReadNumberTest, ReadsTheLeadingNumber) {
    const auto &[text, value] = GetParam();
    const double read = ReadNumber(text);
    EXPECT_EQ(read, value) << "text \"" << text << "\"";
    // -0.0 equals 0.0, so the comparison above cannot see the sign of a zero. This check makes
    // "-0" and "-1E-400" fail unless they read as plain zero.
    EXPECT_FALSE(std::signbit(read) && read == 0.0) << "text \"" << text << "\" read as -0";
}

// Blanks, tabs and line feeds are skipped even between digits, so " 1 2 " is 12, while a comma, a
// colon or a second point ends the number. D serves as an exponent letter like E, and an exponent
// without digits is dropped: "2e+" is 2. Only one sign counts, so "+-1" has no number and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ReadNumberTest,
    testing::Values(Reading{"", 0}, Reading{"abc", 0}, Reading{"12abc", 12}, Reading{"1:30", 1},
                    Reading{"1,5", 1}, Reading{" 1 2 ", 12}, Reading{"\t1\n5", 15},
                    Reading{"-3", -3}, Reading{"+5", 5}, Reading{".5", 0.5}, Reading{"5.", 5},
                    Reading{"5.5", 5.5}, Reading{"1.2.3", 1.2}, Reading{"1e3", 1000},
                    Reading{"1d3", 1000}, Reading{"1D-2", 0.01}, Reading{"1E+20", 1e20},
                    Reading{"2e", 2}, Reading{"2e+", 2}, Reading{"2ex", 2}, Reading{"-0", 0},
                    Reading{"-0.000", 0}, Reading{"-1E-400", 0}, Reading{"1E-400", 0},
                    Reading{".", 0}, Reading{"-", 0}, Reading{"-.", 0}, Reading{"+-1", 0},
                    Reading{"$5", 0}, Reading{"0.1", 0.1}, Reading{"007", 7}, Reading{"5.e1", 50},
                    Reading{"99.5", 99.5}, Reading{"0999", 999},
                    Reading{"1.7976931348623157E308", 1.7976931348623157e308},
                    Reading{"4.9E-324", 4.9e-324}, Reading{"12\r", 12}));

// The size of the value, not the count of digits typed, chooses the sign rule. What fits 16 bits
// is read as a signed 16-bit number, so &HFFFF and &H0000FFFF are both -1; what needs up to 32
// bits is read as a signed 32-bit one, so &H10000 is 65536 and &HFFFFFFFF is -1. A digit outside
// the radix ends the number: &O8 is 0 and &HFG is 15.
INSTANTIATE_TEST_SUITE_P(
    Radix, ReadNumberTest,
    testing::Values(Reading{"&HF", 15}, Reading{"&hff", 255}, Reading{"&HFFFF", -1},
                    Reading{"&H8000", -32768}, Reading{"&H7FFF", 32767}, Reading{"&H10000", 65536},
                    Reading{"&HFFFFFFFF", -1}, Reading{"&H80000000", -2147483648.0},
                    Reading{"&H0000FFFF", -1}, Reading{"&O17", 15}, Reading{"&o177777", -1},
                    Reading{"&O37777777777", -1}, Reading{"&O8", 0}, Reading{"&H", 0},
                    Reading{"&O", 0}, Reading{"&HFG", 15}, Reading{"& H 1 F", 31}, Reading{"&", 0},
                    Reading{"&12", 0}, Reading{"&X5", 0}));

// Overflow gives a signed infinity and underflow gives zero; neither is reported as an error.
TEST(ReadNumberRange, NumbersBeyondTheRealRangeReadAsInfinity) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ReadNumber("1E400"), inf);
    EXPECT_EQ(ReadNumber("-1E400"), -inf);
    EXPECT_EQ(ReadNumber("1.8E308"), inf);
    // The exponent alone would overflow, but so does the whole: 0.000001E315 is 1E309, past the
    // largest double of about 1.8E308.
    EXPECT_EQ(ReadNumber("0.000001E315"), inf);
    // Above or below the range by where the first significant digit stands.
    EXPECT_EQ(ReadNumber("250e306"), inf);
    // This is 1E-324, less than half the smallest subnormal double of about 4.9E-324, so it rounds
    // to zero.
    EXPECT_EQ(ReadNumber("0.001e-321"), 0.0);
    EXPECT_EQ(ReadNumber("1000e-327"), 0.0);
    // An exponent too long for an integer type must still act as a huge one, not wrap round to
    // some other power.
    EXPECT_EQ(ReadNumber("1E99999999999999999999999"), inf);
    EXPECT_EQ(ReadNumber("1E-99999999999999999999999"), 0.0);
    EXPECT_EQ(ReadNumber("&HFFFFFFFFF"), inf);
    EXPECT_EQ(ReadNumber("&H000000000001"), 1);
    // This is 4 times 8 to the 10th, or 2 to the 32nd: the first value that no longer fits 32
    // bits. Leading zeros do not count towards that limit, as the row above shows.
    EXPECT_EQ(ReadNumber("&O40000000000"), inf);
}

// Length alone must not change the result: ten thousand leading zeros before 42 still give 42, and
// a digit ten thousand places after the point is far too small to move 1.0.
TEST(ReadNumberRange, LongPastedTextsAreReadWhole) {
    EXPECT_EQ(ReadNumber(std::string(10000, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber("0." + std::string(10000, '0') + "1"), 0.0);
    EXPECT_EQ(ReadNumber(std::string(10000, '0') + "42"), 42);
    EXPECT_EQ(ReadNumber("1." + std::string(10000, '0') + "1"), 1.0);
    EXPECT_EQ(ReadNumber(std::string(10000, '&')), 0.0);
    EXPECT_EQ(ReadNumber("&H" + std::string(10000, 'F')), std::numeric_limits<double>::infinity());
}

TEST(ReadNumberRounding, RoundsToTheNearestDouble) {
    // Halfway between 1 and the next double, and just above it.
    EXPECT_EQ(ReadNumber("1.00000000000000011102230246251565404236316680908203125"), 1.0);
    // Only the last digit differs from the line above. The exact tie goes to the even neighbour,
    // 1.0; anything above it goes up, so digits far beyond the seventeenth must still count.
    EXPECT_EQ(ReadNumber("1.00000000000000011102230246251565404236316680908203126"),
              std::nextafter(1.0, 2.0));
    EXPECT_EQ(ReadNumber("0.3"), 0.3);
    // The value lies just below the smallest normal double, where precision starts to shrink.
    EXPECT_EQ(ReadNumber("2.2250738585072011e-308"), 2.2250738585072011e-308);
}

// A text and whether ReadNumber would use all of it apart from blanks at the ends. The empty text
// counts as whole.
struct Whole {
    std::string text;
    bool whole;
};

void PrintTo(const Whole &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

class ReadsWholeTest : public testing::TestWithParam<Whole> {};

TEST_P(ReadsWholeTest, TellsWhetherNothingIsLeftOver) {
    const auto &[text, whole] = GetParam();
    EXPECT_EQ(ReadsWhole(text), whole) << "text \"" << text << "\"";
}

// Every form ReadNumber reads, with blanks before and after it, and the empty
// field.
INSTANTIATE_TEST_SUITE_P(ReadWhole, ReadsWholeTest,
                         testing::Values(Whole{"", true}, Whole{" \t\n", true}, Whole{"1.5", true},
                                         Whole{".5", true}, Whole{"5.", true}, Whole{"1e3", true},
                                         Whole{"1D-2", true}, Whole{"+2", true}, Whole{"-0", true},
                                         Whole{"007", true}, Whole{" 5", true}, Whole{"5\t", true},
                                         Whole{"\n 7 \t", true}, Whole{"&H10", true},
                                         Whole{"&hff", true}, Whole{"&O17", true},
                                         Whole{" &HFFFFFFFFF ", true}, Whole{"1E400", true}));

// Text after the number, a blank inside it, a text that is no number.
INSTANTIATE_TEST_SUITE_P(
    NotReadWhole, ReadsWholeTest,
    testing::Values(Whole{"1h30m", false}, Whole{"1,5", false}, Whole{"1 2 3", false},
                    Whole{"\t1\n5", false}, Whole{"abc", false}, Whole{"12abc", false},
                    Whole{"1:30", false}, Whole{"1.2.3", false}, Whole{"2e", false},
                    Whole{"2e+", false}, Whole{"1e 3", false}, Whole{"- 5", false},
                    Whole{".", false}, Whole{"-", false}, Whole{"+-1", false}, Whole{"12\r", false},
                    Whole{"&H", false}, Whole{"&O", false}, Whole{"&HFG", false},
                    Whole{"&O8", false}, Whole{"& H 1 F", false}, Whole{"&12", false},
                    Whole{"&", false}));

// A text and the number it parses to. An empty optional means refused, which keeps a refusal
// distinct from a parsed 0.
struct Parse {
    std::string text;
    std::optional<double> value;
};

void PrintTo(const Parse &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

class ParseNumberTest : public testing::TestWithParam<Parse> {};

TEST_P(ParseNumberTest, AcceptsOnlyAWholeNumber) {
    const auto &[text, value] = GetParam();
    EXPECT_EQ(ParseNumber(text), value) << "text \"" << text << "\"";
}

// Blanks at the ends are allowed, but an empty or blank text has no value here although ReadsWhole
// calls it whole. Radix forms such as "&H1" are refused too.
INSTANTIATE_TEST_SUITE_P(Items, ParseNumberTest,
                         testing::Values(Parse{"29", 29}, Parse{" 31 ", 31}, Parse{"1.5e1", 15},
                                         Parse{"-2", -2}, Parse{"", std::nullopt},
                                         Parse{"  ", std::nullopt}, Parse{"2x", std::nullopt},
                                         Parse{"1 2", std::nullopt}, Parse{"&H1", std::nullopt},
                                         Parse{"2e", std::nullopt}, Parse{".", std::nullopt}));

} // namespace
} // namespace hourvane
