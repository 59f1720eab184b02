/*
 * Checks the steps that turn one calculator state into the next: running "=", choosing an
 * operation, clearing, passing the result on and taking a first set. A step gets a complete
 * CalculatorShown and the state it returns is compared with a complete expected one, so a field
 * that changes by accident fails the row just as a missing change does. The table rows flow
 * through GetParam into the step under test, and the PrintTo overloads turn a failing row and both
 * compared states into readable text. The tests share nothing but constants, so they can run in
 * any order.
 */
#include "shared/printers.h"
#include "shown/calculator_shown.h"

#include <gtest/gtest.h>
#include <ostream>

namespace hourvane {

// GoogleTest finds PrintTo by argument-dependent lookup, in the namespace of the type it prints.
// That is why this overload stands in hourvane itself and not in the unnamed namespace below,
// where the lookup for a CalculatorShown would miss it and a failure would fall back to a generic
// dump. A field added to CalculatorShown needs a place here too, or two states that differ in it
// alone would print alike.
void PrintTo(const CalculatorShown &shown, std::ostream *out) {
    // The texts go out unquoted, so an emptied set prints as "::" and a half-filled one such as
    // {"3", "", ""} as "3::". The lambda ends with its own comma, which lets the calls follow each
    // other without separators.
    const auto time = [out](const char *name, const ShownTime &t) {
        *out << name << ' ' << t.hours << ':' << t.minutes << ':' << t.seconds << ", ";
    };
    time("first", shown.first);
    time("second", shown.second);
    *out << "constant \"" << shown.constant << "\", ";
    time("result", shown.result);
    *out << "sign \"" << SignOf(shown.sign) << "\" in colour " << static_cast<int>(shown.signColour)
         << ", " << (shown.secondPlace == SecondPlace::Constant ? "the constant" : "the second set")
         << " shown, constant made for \"" << SignOf(shown.constantFor) << '"';
}

namespace {

// Stands for the sign's colour before an operation is chosen; the row "+ as laid out" starts from
// it and expects the button-text colour afterwards.
constexpr SignColour kWindowText = SignColour::WindowText;
constexpr SignColour kButtonText = SignColour::ButtonText;
// Goes with Operation::Questioned in the rows, but the two are separate fields: clearing takes the
// question mark away and leaves the red.
constexpr SignColour kRed = SignColour::Red;
// Rows name the second place just when the constant is shown. Where it is left out, the member's
// default applies, which is how an expected state says that the second set is back.
constexpr SecondPlace kConstantShown = SecondPlace::Constant;

// What the calculator shows before a step, and after it.
struct StepRow {
    // Used in the failure message alone; no check depends on it.
    const char *what;
    // The step's complete input. For "=" the core's inputs are read from this same state, so a row
    // can't give the calculator one thing to show and another to calculate.
    CalculatorShown now;
    // Compared as a whole, so a field left out is still checked, against its default. In "over 999
    // hours clears" the expected state names nothing but the colour, which demands that both sets,
    // the old result 0:1:0 and the sign are all gone. Designated initialisers must follow the
    // order in which the members are declared.
    CalculatorShown after;
};

// Prints the starting state but not the expected one, because EXPECT_EQ already prints both sides
// of the comparison.
void PrintTo(const StepRow &row, std::ostream *out) {
    *out << row.what << ": ";
    PrintTo(row.now, out);
}

// "=": the calculator after it has run the core on what it read.
class AfterCalculationTest : public testing::TestWithParam<StepRow> {};

// Covers the three ways an outcome can land. A sum carries: 1:30:45 and 2:45:30 give 75 seconds,
// so 15 and carry 1, then 76 minutes, so 16 and carry 1, hence 4:16:15. 500 and 500 hours make
// 1000, over the limit, and the calculator is cleared. 2:0:0 less 3 hours is negative, and there
// even the earlier result 1:30:0 has to stay.
TEST_P(AfterCalculationTest, LeavesWhatTheOutcomeSays) {
    const StepRow &row = GetParam();
    // The state is used twice: InputOf reads from it what Calculate needs, and AfterCalculation
    // lays the outcome over it. The second use is what lets a refusal keep fields that the core's
    // outcome doesn't carry. Just the resulting state is compared, so the wording of a refusal
    // isn't checked here. The hidden second set takes part as well: "0.5" hours there clears a
    // multiplication that would otherwise work on the constant.
    EXPECT_EQ(AfterCalculation(row.now, Calculate(InputOf(row.now))), row.after)
        << testing::PrintToString(row);
}

// A result stands beside the inputs; a refusal that clears leaves the
// cleared calculator (the sign's colour and the constant's operation kept),
// one that does not leaves everything; no sign turns red.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AfterCalculationTest,
    testing::Values(
        StepRow{"a sum beside its sets",
                {.first = {"1", "30", "45"},
                 .second = {"2", "45", "30"},
                 .sign = Operation::Add,
                 .signColour = kButtonText},
                {.first = {"1", "30", "45"},
                 .second = {"2", "45", "30"},
                 .result = {"4", "16", "15"},
                 .sign = Operation::Add,
                 .signColour = kButtonText}},
        StepRow{"a product, the hidden second set kept",
                {.first = {"0", "30", "1.25"},
                 .second = {"4", "5", "6"},
                 .constant = "2",
                 .sign = Operation::Multiply,
                 .signColour = kButtonText,
                 .secondPlace = kConstantShown,
                 .constantFor = Operation::Multiply},
                {.first = {"0", "30", "1.25"},
                 .second = {"4", "5", "6"},
                 .constant = "2",
                 .result = {"1", "0", "2.5"},
                 .sign = Operation::Multiply,
                 .signColour = kButtonText,
                 .secondPlace = kConstantShown,
                 .constantFor = Operation::Multiply}},
        StepRow{"over 999 hours clears",
                {.first = {"500", "0", "0"},
                 .second = {"500", "0", "0"},
                 .result = {"0", "1", "0"},
                 .sign = Operation::Add,
                 .signColour = kButtonText},
                {.signColour = kButtonText}},
        StepRow{"a fraction in the hidden second set clears, the constant's operation kept",
                {.first = {"1", "0", "0"},
                 .second = {"0.5", "0", "0"},
                 .constant = "2",
                 .sign = Operation::Multiply,
                 .signColour = kButtonText,
                 .secondPlace = kConstantShown,
                 .constantFor = Operation::Multiply},
                {.signColour = kButtonText, .constantFor = Operation::Multiply}},
        StepRow{"dividing by zero clears",
                {.first = {"1", "2", "3"},
                 .constant = "0",
                 .sign = Operation::Divide,
                 .signColour = kButtonText,
                 .secondPlace = kConstantShown,
                 .constantFor = Operation::Divide},
                {.signColour = kButtonText, .constantFor = Operation::Divide}},
        StepRow{"a negative result keeps every field and the last result",
                {.first = {"2", "0", "0"},
                 .second = {"3", "", ""},
                 .result = {"1", "30", "0"},
                 .sign = Operation::Subtract,
                 .signColour = kButtonText},
                {.first = {"2", "0", "0"},
                 .second = {"3", "", ""},
                 .result = {"1", "30", "0"},
                 .sign = Operation::Subtract,
                 .signColour = kButtonText}},
        StepRow{"no sign turns it into a red question mark",
                {.first = {"1", "2", "3"}, .second = {"4", "5", "6"}},
                {.first = {"1", "2", "3"},
                 .second = {"4", "5", "6"},
                 .sign = Operation::Questioned,
                 .signColour = kRed}},
        StepRow{"the question mark again changes nothing",
                {.first = {"1", "2", "3"}, .sign = Operation::Questioned, .signColour = kRed},
                {.first = {"1", "2", "3"}, .sign = Operation::Questioned, .signColour = kRed}},
        StepRow{"the question mark still checks the sets, and stays red once cleared",
                {.first = {".5", "2", "3"}, .sign = Operation::Questioned, .signColour = kRed},
                {.signColour = kRed}}));

// Differs from StepRow by the chosen operation, which AfterOperation takes beside the state. The
// sign already in the state may be another one, the same one or the question mark, and the rows
// cover all three.
struct OperationRow {
    const char *what;
    CalculatorShown now;
    // The operation being chosen, not the one whose sign is showing; that one is in the starting
    // state.
    Operation operation;
    // A leftover matters here as much as a change: after "+ after x" the constant is still "12"
    // and still made for Multiply, although the second set is showing again.
    CalculatorShown after;
};

// Puts the chosen sign before the state, since the state's own sign is printed too and the two
// would be easy to confuse.
void PrintTo(const OperationRow &row, std::ostream *out) {
    *out << row.what << ": \"" << SignOf(row.operation) << "\" on ";
    PrintTo(row.now, out);
}

class AfterOperationTest : public testing::TestWithParam<OperationRow> {};

// Choosing always empties the field it brings up, even when the operation stays the same: "-
// twice" turns the second set 1:2:3 into three empty texts. "/ after x" drops the constant
// "123456" and makes the new one for Divide. In "x after +" the constant "7" is emptied while the
// second set 4:5:6, now hidden, keeps its texts.
TEST_P(AfterOperationTest, ShowsTheSignAndReadiesItsField) {
    const OperationRow &row = GetParam();
    EXPECT_EQ(AfterOperation(row.now, row.operation), row.after) << testing::PrintToString(row);
}

// "+" and "-" bring back the second set, emptied, and leave the constant's
// text and operation; "x" and "/" put the constant in its place, emptied and
// made for them, and keep the hidden second set. The first set and the
// result stay, and the sign takes the button-text colour.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AfterOperationTest,
    testing::Values(OperationRow{"+ after x",
                                 {.first = {"1", "30", "45"},
                                  .second = {"4", "5", "6"},
                                  .constant = "12",
                                  .result = {"4", "16", "15"},
                                  .sign = Operation::Multiply,
                                  .signColour = kButtonText,
                                  .secondPlace = kConstantShown,
                                  .constantFor = Operation::Multiply},
                                 Operation::Add,
                                 {.first = {"1", "30", "45"},
                                  .constant = "12",
                                  .result = {"4", "16", "15"},
                                  .sign = Operation::Add,
                                  .signColour = kButtonText,
                                  .constantFor = Operation::Multiply}},
                    OperationRow{"- twice",
                                 {.second = {"1", "2", "3"},
                                  .sign = Operation::Subtract,
                                  .signColour = kButtonText},
                                 Operation::Subtract,
                                 {.sign = Operation::Subtract, .signColour = kButtonText}},
                    OperationRow{"x after +",
                                 {.first = {"1", "30", "45"},
                                  .second = {"4", "5", "6"},
                                  .constant = "7",
                                  .result = {"4", "16", "15"},
                                  .sign = Operation::Add,
                                  .signColour = kButtonText},
                                 Operation::Multiply,
                                 {.first = {"1", "30", "45"},
                                  .second = {"4", "5", "6"},
                                  .result = {"4", "16", "15"},
                                  .sign = Operation::Multiply,
                                  .signColour = kButtonText,
                                  .secondPlace = kConstantShown,
                                  .constantFor = Operation::Multiply}},
                    OperationRow{"/ after x",
                                 {.constant = "123456",
                                  .sign = Operation::Multiply,
                                  .signColour = kButtonText,
                                  .secondPlace = kConstantShown,
                                  .constantFor = Operation::Multiply},
                                 Operation::Divide,
                                 {.sign = Operation::Divide,
                                  .signColour = kButtonText,
                                  .secondPlace = kConstantShown,
                                  .constantFor = Operation::Divide}},
                    OperationRow{"/ on the red question mark",
                                 {.sign = Operation::Questioned, .signColour = kRed},
                                 Operation::Divide,
                                 {.sign = Operation::Divide,
                                  .signColour = kButtonText,
                                  .secondPlace = kConstantShown,
                                  .constantFor = Operation::Divide}},
                    OperationRow{"+ as laid out",
                                 {.signColour = kWindowText},
                                 Operation::Add,
                                 {.sign = Operation::Add, .signColour = kButtonText}}));

// Clear, Pass Value and a first set sent from the Time Sum: each a step
// from what is shown.
class CalculatorAfterClearTest : public testing::TestWithParam<StepRow> {};

// In "after x and =" all the texts go, the hidden second set 4:5:6 included, while Multiply stays
// as the operation the constant was made for. A red sign stays red with no question mark left to
// colour, so the step must take the colour from the state it gets and not reset it.
TEST_P(CalculatorAfterClearTest, EmptiesEveryFieldAndTheSign) {
    const StepRow &row = GetParam();
    EXPECT_EQ(AfterClear(row.now), row.after) << testing::PrintToString(row);
}

// The sign keeps its colour and the constant the operation "x" or "/" last
// made it for; the second set is back in its place.
INSTANTIATE_TEST_SUITE_P(
    Clear, CalculatorAfterClearTest,
    testing::Values(
        StepRow{"after x and =",
                {.first = {"1", "2", "3"},
                 .second = {"4", "5", "6"},
                 .constant = "2",
                 .result = {"2", "4", "6"},
                 .sign = Operation::Multiply,
                 .signColour = kButtonText,
                 .secondPlace = kConstantShown,
                 .constantFor = Operation::Multiply},
                {.signColour = kButtonText, .constantFor = Operation::Multiply}},
        StepRow{"after the red question mark",
                {.first = {"1", "2", "3"}, .sign = Operation::Questioned, .signColour = kRed},
                {.signColour = kRed}},
        StepRow{"as laid out", {}, {}}));

// Shares StepRow with the other steps that need nothing but a state. The separate fixture class is
// what ties these rows to this test, because GoogleTest matches instantiations to tests by the
// fixture's name.
class AfterPassValueTest : public testing::TestWithParam<StepRow> {};

// The result moves as texts, without being checked against the limit for hours. 999 hours and 999
// minutes are 1015:39:0, and half a second less is 1015:38:59.5, which arrives unchanged in the
// first set. With no result the empty texts move just the same: the first set 1:2:3 is lost and
// the calculator ends up cleared.
TEST_P(AfterPassValueTest, StartsAClearedCalculatorFromTheResult) {
    const StepRow &row = GetParam();
    EXPECT_EQ(AfterPassValue(row.now), row.after) << testing::PrintToString(row);
}

// The result's texts exactly as shown, 1015 hours and all.
INSTANTIATE_TEST_SUITE_P(
    PassValue, AfterPassValueTest,
    testing::Values(
        StepRow{"a difference beyond 999 hours",
                {.first = {"999", "999", "0"},
                 .second = {"0", "0", "0.5"},
                 .result = {"1015", "38", "59.5"},
                 .sign = Operation::Subtract,
                 .signColour = kButtonText},
                {.first = {"1015", "38", "59.5"}, .signColour = kButtonText}},
        StepRow{"a product, the constant shown",
                {.first = {"0", "0", "90"},
                 .constant = "2.5",
                 .result = {"0", "3", "45"},
                 .sign = Operation::Multiply,
                 .signColour = kButtonText,
                 .secondPlace = kConstantShown,
                 .constantFor = Operation::Multiply},
                {.first = {"0", "3", "45"},
                 .signColour = kButtonText,
                 .constantFor = Operation::Multiply}},
        StepRow{"no result yet",
                {.first = {"1", "2", "3"}, .sign = Operation::Add, .signColour = kButtonText},
                {.signColour = kButtonText}}));

// Unlike passing the result on, this step clears nothing. The old result 5:7:9, the sum of 1:2:3
// and 4:5:6, remains although it no longer fits the new first set.
TEST(AfterFirstSetTest, FillsTheFirstSetAndLeavesTheRest) {
    // Nearly every field is filled with a telling value, so that a reset would show. The constant
    // is made for Divide while the sign is Add, a mismatch that would disappear if the step worked
    // out one from the other.
    const CalculatorShown now{.first = {"1", "2", "3"},
                              .second = {"4", "5", "6"},
                              .constant = "2",
                              .result = {"5", "7", "9"},
                              .sign = Operation::Add,
                              .signColour = kButtonText,
                              .constantFor = Operation::Divide};
    // Written out in full instead of copied from the starting state, so the kept fields can be
    // read off; a change to the state above has to be repeated here.
    const CalculatorShown after{.first = {"27", "22", "3.5"},
                                .second = {"4", "5", "6"},
                                .constant = "2",
                                .result = {"5", "7", "9"},
                                .sign = Operation::Add,
                                .signColour = kButtonText,
                                .constantFor = Operation::Divide};
    EXPECT_EQ(AfterFirstSet(now, {"27", "22", "3.5"}), after);
}

} // namespace
} // namespace hourvane
