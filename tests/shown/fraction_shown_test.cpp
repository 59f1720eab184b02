#include "shared/printers.h"
#include "shown/converter_shown.h"
#include "shown/creator_shown.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace hourvane {

void PrintTo(const ConverterShown &shown, std::ostream *out) {
    *out << '"' << shown.decimal << "\" ";
    PrintTo(shown.result, out);
}

void PrintTo(const CreatorShown &shown, std::ostream *out) {
    *out << '"' << shown.time.hours << "\" h \"" << shown.time.minutes << "\" min \""
         << shown.time.seconds << "\" s, result \"" << shown.result << '"';
}

namespace {

// The results of an earlier conversion, which a refusal that does not clear
// leaves beside the new input.
const ShownTime kEarlierResults{"1", "30", "0"};
constexpr const char *kEarlierFraction = "1.5";

// Convert in the Fraction Converter: what it shows before, the unit chosen,
// and what it shows once the core has converted the value.
struct ConversionRow {
    ConverterShown now;
    std::optional<ConverterUnit> unit;
    ConverterShown after;
};

void PrintTo(const ConversionRow &row, std::ostream *out) {
    PrintTo(row.now, out);
    *out << " in "
         << (!row.unit                           ? "no unit"
             : *row.unit == ConverterUnit::Hours ? "hours"
                                                 : "minutes");
}

class AfterConversionTest : public testing::TestWithParam<ConversionRow> {};

TEST_P(AfterConversionTest, LeavesWhatTheOutcomeSays) {
    const ConversionRow &row = GetParam();
    EXPECT_EQ(AfterConversion(row.now, ConvertFraction(row.now.decimal, row.unit)), row.after)
        << testing::PrintToString(row);
}

// The results of a conversion replace the earlier ones beside the value; a
// refusal empties the value and the results, but for the missing unit,
// which leaves both.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AfterConversionTest,
    testing::Values(
        ConversionRow{{"1.5", {}}, ConverterUnit::Hours, {"1.5", {"1", "30", "0"}}},
        ConversionRow{
            {"12.345", kEarlierResults}, ConverterUnit::Hours, {"12.345", {"12", "20", "42"}}},
        ConversionRow{
            {"59.99", kEarlierResults}, ConverterUnit::Minutes, {"59.99", {"0", "59", "59.4"}}},
        ConversionRow{{"-1", kEarlierResults}, ConverterUnit::Hours, {}},
        ConversionRow{{"-1", kEarlierResults}, std::nullopt, {}},
        ConversionRow{{"1000", kEarlierResults}, ConverterUnit::Hours, {}},
        ConversionRow{{"5", kEarlierResults}, std::nullopt, {"5", kEarlierResults}},
        ConversionRow{{"1E400", kEarlierResults}, std::nullopt, {"1E400", kEarlierResults}}));

// Convert in the Fraction Creator.
struct CreationRow {
    CreatorShown now;
    std::optional<CreatorUnit> unit;
    CreatorShown after;
};

void PrintTo(const CreationRow &row, std::ostream *out) {
    PrintTo(row.now, out);
    *out << " in "
         << (!row.unit                           ? "no unit"
             : *row.unit == CreatorUnit::Hours   ? "hours"
             : *row.unit == CreatorUnit::Minutes ? "minutes"
                                                 : "seconds");
}

class AfterCreationTest : public testing::TestWithParam<CreationRow> {};

TEST_P(AfterCreationTest, LeavesWhatTheOutcomeSays) {
    const CreationRow &row = GetParam();
    const TimeFieldTexts fields{row.now.time.hours, row.now.time.minutes, row.now.time.seconds};
    EXPECT_EQ(AfterCreation(row.now, CreateFraction(fields, row.unit)), row.after)
        << testing::PrintToString(row);
}

// The same rules: only the missing unit leaves the inputs and the earlier
// result.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AfterCreationTest,
    testing::Values(
        CreationRow{{{"1", "30", "0"}, ""}, CreatorUnit::Minutes, {{"1", "30", "0"}, "90"}},
        CreationRow{{{"2", "15", "30"}, kEarlierFraction},
                    CreatorUnit::Hours,
                    {{"2", "15", "30"}, "2.258333333"}},
        CreationRow{{{"-1", "", ""}, kEarlierFraction}, CreatorUnit::Hours, {}},
        CreationRow{{{"1.5", "", ""}, kEarlierFraction}, CreatorUnit::Hours, {}},
        CreationRow{{{"", "", "1E400"}, kEarlierFraction}, CreatorUnit::Seconds, {}},
        CreationRow{
            {{"-1", "", ""}, kEarlierFraction}, std::nullopt, {{"-1", "", ""}, kEarlierFraction}},
        CreationRow{{{"1.5", "", ""}, kEarlierFraction},
                    std::nullopt,
                    {{"1.5", "", ""}, kEarlierFraction}}));

} // namespace
} // namespace hourvane
