/*
 * Runs Calculate over tables of typed field texts and compares each outcome with the one its row
 * names: a shown time, a refusal, a missing sign or no change. One parameterised test serves five
 * tables, the first for the checks on the sets and the rest for one arithmetic operation each; a
 * separate test pins the texts of SignOf. Rows share no state, so their order within a table is
 * free. The printers make a failing row readable.
 */
#include "shared/printers.h"
#include "time/calculator.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace hourvane {

// GoogleTest finds PrintTo through the namespace of the printed type, so this one and the next
// stand in hourvane itself; inside the unnamed namespace below, that lookup would miss them.
void PrintTo(const MissingSign &, std::ostream *out) {
    *out << "red ? and beep";
}

void PrintTo(const NoChange &, std::ostream *out) {
    *out << "nothing happens";
}

namespace {

// Rows fill this by position: the name, then the input as operation, first set, second set and
// constant, then the outcome. Empty braces leave a set's texts empty, which read as zero.
struct Case {
    const char *name;
    CalculatorInput input;
    CalculatorOutcome expected;
};

void PrintTo(const Case &row, std::ostream *out) {
    const CalculatorInput &in = row.input;
    // SignOf gives an empty text for None, so the line below puts words in its place.
    const std::string_view sign = SignOf(in.operation);
    *out << in.first.hours << ":" << in.first.minutes << ":" << in.first.seconds << " ["
         << (in.operation == Operation::None ? "no sign" : sign) << "] " << in.second.hours << ":"
         << in.second.minutes << ":" << in.second.seconds << " constant \"" << in.constant << "\"";
}

// Takes the fields as texts, so a row fixes their format too: a third of a second must show as
// 0.3333333.
CalculatorOutcome Shows(const char *hours, const char *minutes, const char *seconds) {
    return ShownTime{hours, minutes, seconds};
}

CalculatorOutcome Refused(const char *message) {
    return Refusal{.message = message, .clears = true};
}

// The refusals must stand before the tables: objects in one file are initialised in the order of
// their definitions, and the rows copy these.
const CalculatorOutcome kNoFractions = Refused("No Fractions There. Use Converter.");
const CalculatorOutcome kNoNegatives = Refused("No Negative Values");
// Expected where a sum or product reaches 1000 hours, infinity included. Subtraction has no such
// limit.
const CalculatorOutcome kInExcess = Refused("In Excess Of 999 Hours");
// Expected for totals that cannot be split and that the ceiling has not refused first, such as
// 2^53 seconds left by a subtraction or the NaN of zero times infinity.
const CalculatorOutcome kTooLarge = Refused("Value Too Large");
// Built without Refused, which would set clears: here the entries are to stay in the fields.
const CalculatorOutcome kNegativeResult = Refusal{.message = "That Would Yield A Negative Value"};
const CalculatorOutcome kDivideByZero = Refused("You Cannot Divide By Zero");

constexpr Operation kNone = Operation::None;
constexpr Operation kAdd = Operation::Add;
constexpr Operation kSubtract = Operation::Subtract;
constexpr Operation kMultiply = Operation::Multiply;
constexpr Operation kDivide = Operation::Divide;
// With valid sets this gives NoChange where None gives MissingSign; an invalid first set is
// refused under both.
constexpr Operation kQuestioned = Operation::Questioned;

class CalculateTest : public testing::TestWithParam<Case> {};

TEST_P(CalculateTest, GivesTheOutcome) {
    EXPECT_EQ(Calculate(GetParam().input), GetParam().expected);
}

// GoogleTest takes only letters, digits and underscores here and aborts on a duplicate within one
// table. Different tables may share a name, as PassesTheCeiling does, because the instantiation's
// prefix tells them apart.
std::string CaseName(const testing::TestParamInfo<Case> &info) {
    return info.param.name;
}

// The checks of the sets come first, whatever the operation; the hidden
// second set takes part in them too.
const Case kChecks[] = {
    {"FractionInFirstHours", {kAdd, {"1.5", "0", "0"}, {}, ""}, kNoFractions},
    {"FractionInFirstMinutesWithMultiply", {kMultiply, {"1", "0.5", "0"}, {}, "2"}, kNoFractions},
    {"FractionInHiddenSecondHours",
     {kMultiply, {"1", "0", "0"}, {"0.5", "", ""}, "2"},
     kNoFractions},
    {"FractionInSecondMinutesWithAdd",
     {kAdd, {"1", "0", "0"}, {"0", "1.5", "0"}, ""},
     kNoFractions},
    {"FractionInSecondMinutesWithSubtract",
     {kSubtract, {"1", "0", "0"}, {"0", "1.5", "0"}, ""},
     kNoFractions},
    {"FractionInHiddenSecondMinutesWithMultiply",
     {kMultiply, {"0", "0", "90"}, {"0", "1.5", "0"}, "2"},
     Shows("0", "3", "0")},
    {"FractionInHiddenSecondMinutesWithDivide",
     {kDivide, {"0", "0", "90"}, {"0", "1.5", "0"}, "2"},
     Shows("0", "0", "45")},
    {"FractionInSecondMinutesWithoutSign",
     {kNone, {"1", "0", "0"}, {"0", "1.5", "0"}, ""},
     MissingSign{}},
    {"FractionBeforeNegative", {kAdd, {"-1", "0.5", "0"}, {}, ""}, kNoFractions},
    {"NegativeFractionInHours", {kSubtract, {"-1.5", "0", "0"}, {}, ""}, kNoFractions},
    {"NegativeFirstHours", {kAdd, {"-1", "0", "0"}, {}, ""}, kNoNegatives},
    {"NegativeHexadecimalHours", {kAdd, {"&HFFFF", "0", "0"}, {}, ""}, kNoNegatives},
    {"NegativeHiddenSecondMinutes",
     {kMultiply, {"1", "0", "0"}, {"0", "-1", "0"}, "2"},
     kNoNegatives},
    {"NegativeFirstSeconds", {kAdd, {"0", "0", "-0.5"}, {}, ""}, kNoNegatives},
    {"NegativeHiddenSecondSeconds", {kDivide, {"1", "0", "0"}, {"", "", "-1"}, "2"}, kNoNegatives},
    {"NegativeInfiniteSeconds", {kSubtract, {"0", "0", "-1E400"}, {}, ""}, kNoNegatives},
    {"NegativeZeroIsNotBelowZero", {kAdd, {"-0", "-0", "-0"}, {}, ""}, Shows("0", "0", "0")},
    {"InvalidSetWithoutSign", {kNone, {"0", "0", "-1"}, {}, ""}, kNoNegatives},
    {"InvalidSetWhileQuestioned", {kQuestioned, {"0.5", "0", "0"}, {}, ""}, kNoFractions},
    {"ValidSetsWithoutSign", {kNone, {"1", "2", "3"}, {"4", "5", "6"}, ""}, MissingSign{}},
    {"ValidSetsWhileQuestioned", {kQuestioned, {"1", "2", "3"}, {"4", "5", "6"}, ""}, NoChange{}},
};
// The rows above fix the order of the checks: hours of -1 beside minutes of 0.5 are refused for
// the fraction, not the sign. A fraction in the second set's minutes counts only for addition and
// subtraction; multiplication ignores it, so 90 seconds times 2 still show 0:3:0. &HFFFF reads as
// -1 and is therefore negative.
INSTANTIATE_TEST_SUITE_P(Checks, CalculateTest, testing::ValuesIn(kChecks), CaseName);

// Both sets are added up and then split anew: 1:30:45 and 2:45:30 make 15375 seconds, or 4:16:15.
// The ceiling is judged after rounding to seven places, so 59.9999999 seconds still pass beside
// 999:59. The rows beyond 32 bits guard against integer overflow: 6E5 hours are 2.16E9 seconds,
// more than a signed 32-bit number holds.
const Case kAddition[] = {
    {"Adds", {kAdd, {"1", "30", "45"}, {"2", "45", "30"}, ""}, Shows("4", "16", "15")},
    {"CarriesExactSixtySeconds",
     {kAdd, {"1", "0", "30"}, {"0", "0", "30"}, ""},
     Shows("1", "1", "0")},
    {"NormalisesMinutes", {kAdd, {"0", "90", "0"}, {"0", "0", "0"}, ""}, Shows("1", "30", "0")},
    {"NormalisesSeconds", {kAdd, {"0", "0", "3600"}, {"0", "0", "0"}, ""}, Shows("1", "0", "0")},
    {"EmptyFieldsReadAsZero", {kAdd, {}, {}, ""}, Shows("0", "0", "0")},
    {"KeepsFractionalSeconds",
     {kAdd, {"0", "0", "15.25"}, {"0", "0", "0.25"}, ""},
     Shows("0", "0", "15.5")},
    {"ReachesTheCeiling",
     {kAdd, {"999", "59", "59"}, {"0", "0", "0"}, ""},
     Shows("999", "59", "59")},
    {"SevenPlacesBelowTheCeiling",
     {kAdd, {"999", "59", "59.99999"}, {"0", "0", "9.9E-06"}, ""},
     Shows("999", "59", "59.9999999")},
    {"PassesTheCeiling", {kAdd, {"500", "0", "0"}, {"500", "0", "0"}, ""}, kInExcess},
    // The seconds round to 60 and carry up to 1000 hours.
    {"PassesTheCeilingOnceCarried",
     {kAdd, {"999", "59", "59.99999"}, {"0", "0", "9.99E-06"}, ""},
     kInExcess},
    {"HourSumBeyond32Bits", {kAdd, {"2E9", "0", "0"}, {"2E9", "0", "0"}, ""}, kInExcess},
    {"HoursBeyond32Bits", {kAdd, {"9E9", "0", "0"}, {"0", "0", "0"}, ""}, kInExcess},
    {"MinutesBeyond32Bits", {kAdd, {"0", "9E9", "0"}, {"0", "0", "0"}, ""}, kInExcess},
    {"HoursInSecondsBeyond32Bits", {kAdd, {"6E5", "0", "0"}, {"0", "0", "0"}, ""}, kInExcess},
    {"HoursAndMinutesInSecondsBeyond32Bits",
     {kAdd, {"5E5", "6E6", "0"}, {"0", "0", "0"}, ""},
     kInExcess},
    {"InfiniteHours", {kAdd, {"1E400", "0", "0"}, {"0", "0", "0"}, ""}, kInExcess},
    {"InfiniteSeconds", {kAdd, {"0", "0", "1E400"}, {"0", "0", "0"}, ""}, kInExcess},
    {"SecondsTooLargeToSplit", {kAdd, {"0", "0", "1E300"}, {"0", "0", "1E300"}, ""}, kInExcess},
};
INSTANTIATE_TEST_SUITE_P(Add, CalculateTest, testing::ValuesIn(kAddition), CaseName);

// Read as infinity: the number lies beyond the range of a double.
const std::string kTenThousandNines(10000, '9');

// A negative difference is refused before its size matters: 1 hour minus infinity gives
// kNegativeResult. Infinity minus infinity is NaN, which is not below zero, and so ends as
// kTooLarge. Without a ceiling, 999 hours and 999 minutes show as 1015:39:0, since 999 minutes are
// 16 hours and 39 minutes.
const Case kSubtraction[] = {
    {"Subtracts", {kSubtract, {"2", "0", "0"}, {"0", "30", "0"}, ""}, Shows("1", "30", "0")},
    {"EqualSetsGiveZero",
     {kSubtract, {"1", "2", "3.5"}, {"1", "2", "3.5"}, ""},
     Shows("0", "0", "0")},
    {"RefusesANegativeResultKeepingTheFields",
     {kSubtract, {"0", "30", "0"}, {"1", "0", "0"}, ""},
     kNegativeResult},
    {"HasNoCeiling",
     {kSubtract, {"999", "999", "0"}, {"0", "0", "0"}, ""},
     Shows("1015", "39", "0")},
    {"ShowsLargeHoursInFull",
     {kSubtract, {"9E9", "0", "0"}, {"0", "0", "0"}, ""},
     Shows("9000000000", "0", "0")},
    {"RoundsAwayTheSubtractionError",
     {kSubtract, {"0", "0", "10.3"}, {"0", "0", "0.1"}, ""},
     Shows("0", "0", "10.2")},
    // 0 hours, 17 minutes and a remainder a hair below zero, shown as 0.
    {"TinyNegativeRemainderShowsZero",
     {kSubtract, {"0", "0", "1019.9999999999999"}, {"0", "0", "0"}, ""},
     Shows("0", "17", "0")},
    {"LargestSplitTotal",
     {kSubtract, {"0", "0", "9007199254740991"}, {"0", "0", "0"}, ""},
     Shows("2501999792983", "36", "31")},
    {"TotalOfTwoToThe53",
     {kSubtract, {"0", "0", "9007199254740992"}, {"0", "0", "0"}, ""},
     kTooLarge},
    {"HoursTooLargeToSplit", {kSubtract, {"1E99", "0", "0"}, {"0", "0", "0"}, ""}, kTooLarge},
    {"InfiniteFirstSeconds", {kSubtract, {"0", "0", "1E400"}, {"0", "0", "0"}, ""}, kTooLarge},
    {"TenThousandPastedDigits",
     {kSubtract, {"0", "0", kTenThousandNines}, {"0", "0", "0"}, ""},
     kTooLarge},
    {"InfinityMinusInfinity", {kSubtract, {"1E400", "0", "0"}, {"1E400", "0", "0"}, ""}, kTooLarge},
    {"InfiniteSecondSet", {kSubtract, {"1", "0", "0"}, {"0", "0", "1E400"}, ""}, kNegativeResult},
};
INSTANTIATE_TEST_SUITE_P(Subtract, CalculateTest, testing::ValuesIn(kSubtraction), CaseName);

// A negative product is shown, not refused, with only the hours below zero: 30 minutes times -1
// are -1800 seconds, which is -1 hours plus 30 minutes. The ceiling works upwards only, so minus
// infinity gives kTooLarge where plus infinity gives kInExcess.
const Case kMultiplication[] = {
    {"Multiplies", {kMultiply, {"0", "0", "90"}, {}, "2.5"}, Shows("0", "3", "45")},
    {"EmptyConstantGivesZero", {kMultiply, {"0", "0", "90"}, {}, ""}, Shows("0", "0", "0")},
    {"NegativeConstant", {kMultiply, {"0", "30", "0"}, {}, "-1"}, Shows("-1", "30", "0")},
    // -1 hours, 59 minutes and seconds that round to 60 carry up to zero.
    {"TinyNegativeTotalCarriesToZero",
     {kMultiply, {"0", "0", "1"}, {}, "-1E-9"},
     Shows("0", "0", "0")},
    {"NegativeZeroTotalShowsZero", {kMultiply, {"0", "0", "0"}, {}, "-5"}, Shows("0", "0", "0")},
    // 59.99999999997 seconds beside 5 minutes carry into the minutes.
    {"CarriesSecondsThatRoundToSixty",
     {kMultiply, {"1", "0", "0"}, {}, "70.1"},
     Shows("70", "6", "0")},
    // 120 hours, 59 minutes and seconds that round to 60 carry up to 121 hours.
    {"CarriesMinutesThatReachSixty",
     {kMultiply, {"0", "0", "36.3"}, {}, "12000"},
     Shows("121", "0", "0")},
    {"PassesTheCeiling", {kMultiply, {"500", "0", "0"}, {}, "2"}, kInExcess},
    {"TotalTooLargeToSplit", {kMultiply, {"0", "0", "1"}, {}, "1E300"}, kInExcess},
    {"InfiniteConstant", {kMultiply, {"0", "0", "1"}, {}, "1E400"}, kInExcess},
    {"HexadecimalBeyond32Bits", {kMultiply, {"0", "0", "1"}, {}, "&HFFFFFFFFF"}, kInExcess},
    {"ZeroTimesInfinity", {kMultiply, {"0", "0", "0"}, {}, "1E400"}, kTooLarge},
    {"NegativeInfiniteConstant", {kMultiply, {"0", "0", "1"}, {}, "-1E400"}, kTooLarge},
    {"NegativeTotalOfTwoToThe53", {kMultiply, {"0", "0", "1"}, {}, "-9007199254740992"}, kTooLarge},
    {"LargestNegativeSplitTotal",
     {kMultiply, {"0", "0", "1"}, {}, "-9007199254740991"},
     Shows("-2501999792984", "23", "29")},
};
INSTANTIATE_TEST_SUITE_P(Multiply, CalculateTest, testing::ValuesIn(kMultiplication), CaseName);

// Empty, zero and non-numeric constants all read as zero and are refused as divisors. An infinite
// constant is refused although the quotient would be a plain zero, so testing the quotient alone
// would not satisfy that row. A tiny divisor fails by its result: 3600 / 1E-300 is far beyond
// 2^53.
const Case kDivision[] = {
    {"Divides", {kDivide, {"10", "0", "0"}, {}, "3"}, Shows("3", "20", "0")},
    {"ByAHalf", {kDivide, {"1", "0", "0"}, {}, "0.5"}, Shows("2", "0", "0")},
    {"ShowsSevenPlaces", {kDivide, {"0", "0", "1"}, {}, "3"}, Shows("0", "0", "0.3333333")},
    {"NegativeConstant", {kDivide, {"1", "0", "0"}, {}, "-2"}, Shows("-1", "30", "0")},
    {"EmptyConstant", {kDivide, {"1", "0", "0"}, {}, ""}, kDivideByZero},
    {"ZeroConstant", {kDivide, {"1", "0", "0"}, {}, "0"}, kDivideByZero},
    {"NonNumericConstant", {kDivide, {"1", "0", "0"}, {}, "abc"}, kDivideByZero},
    {"InfiniteConstant", {kDivide, {"1", "0", "0"}, {}, "1E400"}, kTooLarge},
    {"HexadecimalBeyond32Bits", {kDivide, {"1", "0", "0"}, {}, "&HFFFFFFFFF"}, kTooLarge},
    {"TinyConstant", {kDivide, {"1", "0", "0"}, {}, "1E-300"}, kTooLarge},
    {"InfiniteHours", {kDivide, {"1E400", "0", "0"}, {}, "2"}, kTooLarge},
};
INSTANTIATE_TEST_SUITE_P(Divide, CalculateTest, testing::ValuesIn(kDivision), CaseName);

// The empty text for None matters to the printer of Case above, which replaces it.
TEST(SignOf, ShowsALowerCaseXForMultiplication) {
    EXPECT_EQ(SignOf(Operation::None), "");
    EXPECT_EQ(SignOf(Operation::Add), "+");
    EXPECT_EQ(SignOf(Operation::Subtract), "-");
    EXPECT_EQ(SignOf(Operation::Multiply), "x");
    EXPECT_EQ(SignOf(Operation::Divide), "/");
    EXPECT_EQ(SignOf(Operation::Questioned), "?");
}

} // namespace
} // namespace hourvane
