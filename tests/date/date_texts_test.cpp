#include "date/date_texts.h"
#include "date_support.h"
#include "shared/printers.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace hourvane {
namespace {

TEST(IsoDateText, WritesFourDigitsTwoAndTwo) {
    EXPECT_EQ(IsoDateText(kFirstDate), "0001-01-01");
    EXPECT_EQ(IsoDateText(std::get<Date>(MakeDate(999, 9, 9))), "0999-09-09");
    EXPECT_EQ(IsoDateText(std::get<Date>(MakeDate(2024, 2, 29))), "2024-02-29");
    EXPECT_EQ(IsoDateText(std::get<Date>(MakeDate(1582, 10, 15))), "1582-10-15");
    EXPECT_EQ(IsoDateText(kLastDate), "3000-12-31");
}

struct ReadRow {
    std::string_view text;
    std::string_view refusal; // empty: read back as the same text
};

void PrintTo(const ReadRow &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

class ReadIsoDateOfTheShape : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadIsoDateOfTheShape, GivesTheDateOrItsRefusal) {
    const ReadRow &row = GetParam();
    const std::optional<DateCheck> read = ReadIsoDate(row.text);
    ASSERT_TRUE(read) << testing::PrintToString(row) << " was not taken for a date's shape";
    if (row.refusal.empty()) {
        const auto *date = std::get_if<Date>(&*read);
        ASSERT_NE(date, nullptr) << testing::PrintToString(row) << " was refused";
        EXPECT_EQ(IsoDateText(*date), row.text);
        return;
    }
    const auto *refusal = std::get_if<Refusal>(&*read);
    ASSERT_NE(refusal, nullptr) << testing::PrintToString(row) << " was read";
    EXPECT_EQ(refusal->message, row.refusal) << testing::PrintToString(row);
}

// Well-formed texts of dates that do not exist or are not served are refused
// as MakeDate refuses them, not taken for another shape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadIsoDateOfTheShape,
    testing::Values(ReadRow{"0001-01-01", ""}, ReadRow{"3000-12-31", ""}, ReadRow{"2024-02-29", ""},
                    ReadRow{"0999-09-09", ""},
                    ReadRow{"0000-01-01", "Sorry, But The Year Must Be From 1 To 3000"},
                    ReadRow{"3001-01-01", "Sorry, But The Year Must Be From 1 To 3000"},
                    ReadRow{"9999-99-99", "Sorry, But The Year Must Be From 1 To 3000"},
                    ReadRow{"2024-13-01", "Sorry, But The Month Must Be From 1 To 12"},
                    ReadRow{"2024-00-10", "Sorry, But The Month Must Be From 1 To 12"},
                    ReadRow{"2024-01-00", "Sorry, But The Days Of A Month Start At 1"},
                    ReadRow{"2023-02-29", "Sorry, But February Has Only 28 Days In That Year"},
                    ReadRow{"2024-04-31", "Sorry, But That Month Has Only 30 Days"}));

class ReadIsoDateOfAnotherShape : public testing::TestWithParam<std::string_view> {};

TEST_P(ReadIsoDateOfAnotherShape, GivesNoOutcome) {
    EXPECT_EQ(ReadIsoDate(GetParam()), std::nullopt) << '"' << GetParam() << '"';
}

// Short or long fields, signs, blanks around, other separators, a time of day,
// a non-ASCII digit (superscript two, which makes ten bytes), a NUL in place
// of a digit.
INSTANTIATE_TEST_SUITE_P(Texts, ReadIsoDateOfAnotherShape,
                         testing::Values("", "2024-1-01", "2024-01-1", "24-01-01", "02024-01-01",
                                         "+2024-01-01", "-024-01-01", "2024--1-01", " 2024-01-01",
                                         "2024-01-01 ", "2024/01/01", "20240101", "2024-01-01T00",
                                         "2024-0a-01", "2024-01-\xC2\xB2",
                                         std::string_view("2024-01-0\0", 10)));

struct PeriodRow {
    std::string_view text;
    Period period;
};

void PrintTo(const PeriodRow &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

class ReadPeriodOfTheShape : public testing::TestWithParam<PeriodRow> {};

TEST_P(ReadPeriodOfTheShape, GivesItsParts) {
    const PeriodRow &row = GetParam();
    EXPECT_EQ(ReadPeriod(row.text), row.period) << testing::PrintToString(row);
}

constexpr Direction kLater = Direction::Later;
constexpr Direction kEarlier = Direction::Earlier;

// Each part alone and all four, the largest part, leading zeros beyond five
// digits, and zero parts, which still make a period.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadPeriodOfTheShape,
    testing::Values(
        PeriodRow{"+1y", {kLater, 1, 0, 0, 0}}, PeriodRow{"-1m", {kEarlier, 0, 1, 0, 0}},
        PeriodRow{"+2w", {kLater, 0, 0, 2, 0}}, PeriodRow{"-90d", {kEarlier, 0, 0, 0, 90}},
        PeriodRow{"+1y2m3w4d", {kLater, 1, 2, 3, 4}}, PeriodRow{"-1y4d", {kEarlier, 1, 0, 0, 4}},
        PeriodRow{"+99999y99999m99999w99999d", {kLater, 99999, 99999, 99999, 99999}},
        PeriodRow{"+0000000000099999d", {kLater, 0, 0, 0, 99999}},
        PeriodRow{"+0d", {kLater, 0, 0, 0, 0}}, PeriodRow{"-0y0m", {kEarlier, 0, 0, 0, 0}}));

class ReadPeriodOfAnotherShape : public testing::TestWithParam<std::string_view> {};

TEST_P(ReadPeriodOfAnotherShape, GivesNoPeriod) {
    EXPECT_EQ(ReadPeriod(GetParam()), std::nullopt) << '"' << GetParam() << '"';
}

// No sign or a sign alone, a part beyond 99,999 (also one of many digits
// that would overflow an int), parts out of order or twice, capitals, other
// letters, a unit without a number or a number without a unit, blanks, two
// signs, a sign between parts, a NUL in place of a unit.
INSTANTIATE_TEST_SUITE_P(Texts, ReadPeriodOfAnotherShape,
                         testing::Values("", "1m", "+", "-", "+100000d", "+99999999999999999999y",
                                         "+1d1y", "+1m1y", "+1d1d", "+1M", "+1Y", "+1x", "+1h",
                                         "+m", "+1", "+1y2", "+ 1m", "+1m ", " +1m", "+1y 2m",
                                         "+-1m", "--1m", "+1y+2m", "+1.5m",
                                         std::string_view("+1\0", 3)));

struct PeriodPartRow {
    std::string_view text;
    std::string_view read; // the part, or the refusal's message
};

void PrintTo(const PeriodPartRow &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

class ReadPeriodPartTest : public testing::TestWithParam<PeriodPartRow> {};

TEST_P(ReadPeriodPartTest, GivesThePartOrHowToWriteOne) {
    const PeriodPartRow &row = GetParam();
    const PeriodPartCheck read = ReadPeriodPart(row.text);
    const auto *refusal = std::get_if<Refusal>(&read);
    const std::string shown =
        refusal != nullptr ? std::string(refusal->message) : std::to_string(std::get<int>(read));
    EXPECT_EQ(shown, row.read) << testing::PrintToString(row);
}

constexpr std::string_view kHowToWriteAPart = "Each Part Of A Period Must Be From 0 To 99,999";

// Digits as ReadPeriod reads a part's N, with spaces around them; nothing
// at all is no part. Every other text is refused whole, never read in part:
// a part beyond 99,999 (one of many digits too, that would overflow an
// int), a sign, a fraction, an exponent, a letter after the digits, a space
// or a comma between them, a tab, a non-ASCII digit (fullwidth one), a NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadPeriodPartTest,
    testing::Values(PeriodPartRow{"0", "0"}, PeriodPartRow{"40", "40"},
                    PeriodPartRow{"99999", "99999"}, PeriodPartRow{"0000000000099999", "99999"},
                    PeriodPartRow{" 12 ", "12"}, PeriodPartRow{"  7", "7"}, PeriodPartRow{"", "0"},
                    PeriodPartRow{"   ", "0"}, PeriodPartRow{"100000", kHowToWriteAPart},
                    PeriodPartRow{"99999999999999999999", kHowToWriteAPart},
                    PeriodPartRow{"-5", kHowToWriteAPart}, PeriodPartRow{"+5", kHowToWriteAPart},
                    PeriodPartRow{"-0", kHowToWriteAPart}, PeriodPartRow{"1.5", kHowToWriteAPart},
                    PeriodPartRow{"5.", kHowToWriteAPart}, PeriodPartRow{"1e3", kHowToWriteAPart},
                    PeriodPartRow{"12a", kHowToWriteAPart}, PeriodPartRow{"abc", kHowToWriteAPart},
                    PeriodPartRow{"1 2", kHowToWriteAPart},
                    PeriodPartRow{"1,000", kHowToWriteAPart},
                    PeriodPartRow{"\t5", kHowToWriteAPart},
                    PeriodPartRow{"\xEF\xBC\x91", kHowToWriteAPart},
                    PeriodPartRow{std::string_view("1\0", 2), kHowToWriteAPart}));

struct DifferenceTextRow {
    int years;
    int months;
    int days;
    std::string_view text;
};

void PrintTo(const DifferenceTextRow &row, std::ostream *out) {
    *out << row.years << " y " << row.months << " m " << row.days << " d";
}

class DifferenceTextTest : public testing::TestWithParam<DifferenceTextRow> {};

TEST_P(DifferenceTextTest, NamesThePartsThatAreNotZero) {
    const DifferenceTextRow &row = GetParam();
    const Difference difference{.years = row.years, .months = row.months, .days = row.days};
    EXPECT_EQ(DifferenceText(difference), row.text) << testing::PrintToString(row);
}

INSTANTIATE_TEST_SUITE_P(Differences, DifferenceTextTest,
                         testing::Values(DifferenceTextRow{1, 2, 3, "1 year, 2 months, 3 days"},
                                         DifferenceTextRow{2, 1, 1, "2 years, 1 month, 1 day"},
                                         DifferenceTextRow{0, 0, 0, "0 days"},
                                         DifferenceTextRow{0, 1, 0, "1 month"},
                                         DifferenceTextRow{1, 0, 0, "1 year"},
                                         DifferenceTextRow{0, 0, 1, "1 day"},
                                         DifferenceTextRow{3000, 0, 1, "3000 years, 1 day"},
                                         DifferenceTextRow{0, 11, 30, "11 months, 30 days"}));

TEST(WeeksAndDaysText, NamesThePartsThatAreNotZero) {
    const auto text = [](int weeks, int extraDays) {
        return WeeksAndDaysText({.weeks = weeks, .extraDays = extraDays});
    };
    EXPECT_EQ(text(51, 2), "51 weeks, 2 days");
    EXPECT_EQ(text(1, 1), "1 week, 1 day");
    EXPECT_EQ(text(2, 0), "2 weeks");
    EXPECT_EQ(text(0, 6), "6 days");
    EXPECT_EQ(text(0, 0), "0 days");
}

TEST(IsoWeekText, WritesAFourDigitYearAndATwoDigitWeek) {
    EXPECT_EQ(IsoWeekText({2024, 3, 6}), "2024-W03-6");
    EXPECT_EQ(IsoWeekText({1, 1, 1}), "0001-W01-1");
    EXPECT_EQ(IsoWeekText({3001, 1, 3}), "3001-W01-3");
    EXPECT_EQ(IsoWeekText({2020, 53, 7}), "2020-W53-7");
}

// The week-based year differs from the calendar year at both ends of these,
// and one day left is said in the singular.
TEST(DateFactsText, SaysTheWeekdayDayOfYearWeekDaysLeftAndLeapYear) {
    const auto text = [](int year, int month, int day) {
        return DateFactsText(AboutDate(std::get<Date>(MakeDate(year, month, day))));
    };
    EXPECT_EQ(text(2024, 1, 20),
              "Saturday, day 20 of the year, ISO week 2024-W03-6, 346 days left, leap year");
    EXPECT_EQ(text(2024, 12, 30),
              "Monday, day 365 of the year, ISO week 2025-W01-1, 1 day left, leap year");
    EXPECT_EQ(text(2021, 1, 1),
              "Friday, day 1 of the year, ISO week 2020-W53-5, 364 days left, not a leap year");
    EXPECT_EQ(text(3000, 12, 31),
              "Wednesday, day 365 of the year, ISO week 3001-W01-3, 0 days left, not a leap year");
}

} // namespace
} // namespace hourvane
