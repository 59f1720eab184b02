/*
 * Checks CreateFraction, which combines the texts of hours, minutes and seconds into one decimal
 * value in the chosen unit, or refuses them. A row holds the three texts, the unit and the
 * expected outcome, and a single test body compares them, so the tables differ only in the theme
 * they cover: ordinary values, large ones, overflow and refusals. Rows that break several rules at
 * once fix which refusal wins.
 */
#include "fraction/creator.h"
#include "shared/printers.h"

#include <gtest/gtest.h>
#include <ostream>

namespace hourvane {

// Stands outside the unnamed namespace below because gtest looks for PrintTo in the namespaces
// tied to the printed type, and that lookup does not enter an unnamed namespace nested in them.
void PrintTo(const CreatedFraction &created, std::ostream *out) {
    *out << created.value;
}

// Passes on whichever alternative is held, so a failed comparison shows the value or the refusal
// itself.
void PrintTo(const CreatorOutcome &outcome, std::ostream *out) {
    std::visit([out](const auto &value) { PrintTo(value, out); }, outcome);
}

namespace {

constexpr std::optional<CreatorUnit> kHours = CreatorUnit::Hours;
constexpr std::optional<CreatorUnit> kMinutes = CreatorUnit::Minutes;
constexpr std::optional<CreatorUnit> kSeconds = CreatorUnit::Seconds;
constexpr std::optional<CreatorUnit> kNoUnit = std::nullopt;

const Refusal kNoUnitChosen{.message = "Select Hours Or Minutes Or Seconds"};
const Refusal kNegative{.message = "No Negative Values", .clears = true};
const Refusal kFraction{.message = "No Fractions Here", .clears = true};
const Refusal kTooLarge{.message = "Value Too Large", .clears = true};

struct Creation {
    // The fields stay texts because the tests cover reading as well as arithmetic: empty fields,
    // "-0", "1:3" and "&HFFFF" are all inputs here.
    const char *hours;
    const char *minutes;
    const char *seconds;
    std::optional<CreatorUnit> unit;
    CreatorOutcome outcome;
};

// Checks for a missing unit first, since the switch dereferences the optional.
const char *UnitName(std::optional<CreatorUnit> unit) {
    if (!unit) {
        return "no unit";
    }
    switch (*unit) {
    case CreatorUnit::Hours:
        return "hours";
    case CreatorUnit::Minutes:
        return "minutes";
    // Leaves the switch for the return at the end, which gives the function a result on every
    // path. A unit added without its own case would also be printed as "seconds".
    case CreatorUnit::Seconds:
        break;
    }
    return "seconds";
}

void PrintTo(const Creation &row, std::ostream *out) {
    *out << '"' << row.hours << "\" h \"" << row.minutes << "\" min \"" << row.seconds << "\" s in "
         << UnitName(row.unit);
}

class CreateFractionTest : public testing::TestWithParam<Creation> {};

TEST_P(CreateFractionTest, GivesTheOutcome) {
    const Creation &row = GetParam();
    // The braces fill the first argument by position. All three texts have the same type, so
    // swapping two of them would still compile and only show up as wrong results.
    EXPECT_EQ(CreateFraction({row.hours, row.minutes, row.seconds}, row.unit), row.outcome);
}

// Takes the expected text as it should be displayed, so rounding and exponent notation are checked
// along with the value.
CreatedFraction Shown(const char *value) {
    return {value};
}

INSTANTIATE_TEST_SUITE_P(Examples, CreateFractionTest,
                         testing::Values(Creation{"", "", "", kHours, Shown("0")},
                                         Creation{"", "", "", kSeconds, Shown("0")},
                                         Creation{"1:3", "", "", kHours, Shown("1")},
                                         Creation{"1", "30", "0", kHours, Shown("1.5")},
                                         Creation{"1", "30", "0", kMinutes, Shown("90")},
                                         Creation{"1", "30", "0", kSeconds, Shown("5400")},
                                         Creation{"0", "90", "", kHours, Shown("1.5")},
                                         Creation{"2", "15", "30", kHours, Shown("2.258333333")},
                                         Creation{"2", "15", "30", kMinutes, Shown("135.5")},
                                         Creation{"2", "15", "30", kSeconds, Shown("8130")},
                                         Creation{"12", "20", "42", kHours, Shown("12.345")},
                                         Creation{"0", "0", "1", kHours, Shown("0.000277778")},
                                         Creation{"0", "0", "1", kMinutes, Shown("0.016666667")},
                                         Creation{"0", "0", "0.01", kHours, Shown("2.778E-06")},
                                         Creation{"0", "0", "59.5", kMinutes, Shown("0.991666667")},
                                         Creation{"-0", "-0", "-0", kHours, Shown("0")}));

// The longest inputs the fields take, and sizes nothing limits.
INSTANTIATE_TEST_SUITE_P(
    LargeValues, CreateFractionTest,
    testing::Values(Creation{"999", "999", "99999999", kHours, Shown("28793.4275")},
                    Creation{"999", "999", "99999999", kMinutes, Shown("1727605.65")},
                    Creation{"999", "999", "99999999", kSeconds, Shown("103656339")},
                    Creation{"999", "0", "0.1", kHours, Shown("999.000027778")},
                    Creation{"1E9", "", "", kHours, Shown("1000000000")},
                    Creation{"1E9", "", "", kSeconds, Shown("3600000000000")},
                    Creation{"", "", "1E300", kSeconds, Shown("1E+300")},
                    Creation{"", "", "1E17", kMinutes, Shown("1.66666666666667E+15")}));

// Inputs beyond the range of a double, and totals that overflow, have no
// result.
INSTANTIATE_TEST_SUITE_P(BeyondTheRealRange, CreateFractionTest,
                         testing::Values(Creation{"", "", "1E400", kSeconds, kTooLarge},
                                         Creation{"", "", "1E400", kHours, kTooLarge},
                                         Creation{"1E400", "", "", kMinutes, kTooLarge},
                                         Creation{"1E305", "", "", kHours, kTooLarge},
                                         Creation{"", "1E307", "", kSeconds, kTooLarge},
                                         Creation{"", "", "&HFFFFFFFFF", kSeconds, kTooLarge},
                                         Creation{"", "", "-1E400", kSeconds, kNegative},
                                         Creation{"", "", "1E400", kNoUnit, kNoUnitChosen}));

// The missing unit is reported first, then negative values, then fractions.
INSTANTIATE_TEST_SUITE_P(Refusals, CreateFractionTest,
                         testing::Values(Creation{"-1", "", "", kNoUnit, kNoUnitChosen},
                                         Creation{"1.5", "", "", kNoUnit, kNoUnitChosen},
                                         Creation{"", "", "", kNoUnit, kNoUnitChosen},
                                         Creation{"-1", "", "", kHours, kNegative},
                                         Creation{"", "-1", "", kMinutes, kNegative},
                                         Creation{"", "", "-1", kSeconds, kNegative},
                                         Creation{"1.5", "", "-1", kHours, kNegative},
                                         Creation{"", "0.5", "-0.1", kSeconds, kNegative},
                                         Creation{"&HFFFF", "", "", kSeconds, kNegative},
                                         Creation{"1.5", "", "", kHours, kFraction},
                                         Creation{"", "0.5", "", kMinutes, kFraction},
                                         Creation{"1.5", "", "1E400", kSeconds, kFraction}));

} // namespace
} // namespace hourvane
