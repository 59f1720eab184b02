#include "date/typed_date.h"
#include "date_support.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace hourvane {
namespace {

// The day the rows take for today.
constexpr Date kToday = *Date::Of({2024, 1, 31});

struct TypedRow {
    std::string_view text;
    std::string_view read; // the date in YYYY-MM-DD, or why the text is none
};

void PrintTo(const TypedRow &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

std::string Shown(const TypedDateCheck &read) {
    if (const auto *date = std::get_if<Date>(&read)) {
        return IsoDateText(*date);
    }
    return std::get<std::string>(read);
}

class ReadTypedDateTest : public testing::TestWithParam<TypedRow> {};

TEST_P(ReadTypedDateTest, GivesTheDateOrWhyItIsNone) {
    const TypedRow &row = GetParam();
    EXPECT_EQ(Shown(ReadTypedDate(row.text, kToday)), row.read) << testing::PrintToString(row);
}

// The year first, with one or two digits for the month and the day, apart
// by hyphens or by slashes, at both ends of the served years.
INSTANTIATE_TEST_SUITE_P(
    YearFirst, ReadTypedDateTest,
    testing::Values(TypedRow{"2024-03-01", "2024-03-01"}, TypedRow{"2024-3-1", "2024-03-01"},
                    TypedRow{"2024-3-01", "2024-03-01"}, TypedRow{"2024-03-1", "2024-03-01"},
                    TypedRow{"2024/03/01", "2024-03-01"}, TypedRow{"2024/3/1", "2024-03-01"},
                    TypedRow{"2024/12/25", "2024-12-25"}, TypedRow{"0001-1-1", "0001-01-01"},
                    TypedRow{"3000/12/31", "3000-12-31"}));

// A month's name whole or by its first three letters, in any case, before
// or after the day; a comma after the day only when the month comes first.
INSTANTIATE_TEST_SUITE_P(
    MonthNames, ReadTypedDateTest,
    testing::Values(TypedRow{"1 March 2024", "2024-03-01"}, TypedRow{"1 Mar 2024", "2024-03-01"},
                    TypedRow{"01 mar 2024", "2024-03-01"}, TypedRow{"1 MARCH 2024", "2024-03-01"},
                    TypedRow{"1 mArCh 2024", "2024-03-01"}, TypedRow{"March 1, 2024", "2024-03-01"},
                    TypedRow{"March 1 2024", "2024-03-01"}, TypedRow{"mar 01, 2024", "2024-03-01"},
                    TypedRow{"1 September 2024", "2024-09-01"},
                    TypedRow{"September 30, 2024", "2024-09-30"},
                    TypedRow{"30 sep 2024", "2024-09-30"}, TypedRow{"May 5, 2024", "2024-05-05"},
                    TypedRow{"1 January 0001", "0001-01-01"},
                    TypedRow{"Dec 31, 3000", "3000-12-31"}, TypedRow{"29 Feb 2024", "2024-02-29"}));

// Blanks at either end are dropped; those inside are the form's.
INSTANTIATE_TEST_SUITE_P(Blanks, ReadTypedDateTest,
                         testing::Values(TypedRow{" 2024-12-25", "2024-12-25"},
                                         TypedRow{"2024-12-25 ", "2024-12-25"},
                                         TypedRow{"\t 1 Mar 2024 \t", "2024-03-01"},
                                         TypedRow{"  today  ", "2024-01-31"},
                                         TypedRow{"2024 - 12 - 25", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"1  Mar 2024", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"March 1 , 2024", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"   ", "Type A Date As YYYY-MM-DD"}));

// The days from today, in any case.
INSTANTIATE_TEST_SUITE_P(DayWords, ReadTypedDateTest,
                         testing::Values(TypedRow{"today", "2024-01-31"},
                                         TypedRow{"Today", "2024-01-31"},
                                         TypedRow{"yesterday", "2024-01-30"},
                                         TypedRow{"TOMORROW", "2024-02-01"},
                                         TypedRow{"tomorow", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"to day", "Type A Date As YYYY-MM-DD"}));

// A readable form whose numbers make no date is refused as YYYY-MM-DD's
// are; the year stays four digits in every form.
INSTANTIATE_TEST_SUITE_P(
    NoSuchDate, ReadTypedDateTest,
    testing::Values(TypedRow{"2023-02-29", "Sorry, But February Has Only 28 Days In That Year"},
                    TypedRow{"2023/2/29", "Sorry, But February Has Only 28 Days In That Year"},
                    TypedRow{"31 April 2024", "Sorry, But That Month Has Only 30 Days"},
                    TypedRow{"Apr 31, 2024", "Sorry, But That Month Has Only 30 Days"},
                    TypedRow{"0 March 2024", "Sorry, But The Days Of A Month Start At 1"},
                    TypedRow{"1 March 0000", "Sorry, But The Year Must Be From 1 To 3000"},
                    TypedRow{"3001-1-1", "Sorry, But The Year Must Be From 1 To 3000"},
                    TypedRow{"2024-13-1", "Sorry, But The Month Must Be From 1 To 12"}));

// Forms nobody writes stay refused with how to write a date: a year not of
// four digits, three-digit months or days, mixed separators, other
// separators, names cut otherwise than to three letters, a month's number
// between words, letters after the date, digits alone.
INSTANTIATE_TEST_SUITE_P(OtherShapes, ReadTypedDateTest,
                         testing::Values(TypedRow{"", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"24-3-1", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"02024-3-1", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"2024-003-01", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"2024-03/01", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"2024.03.01", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"20240301", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"1 Sept 2024", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"1 Ma 2024", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"1 Marc 2024", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"1 3 2024", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"1 March 24", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"1, March 2024", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"March, 1 2024", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"1 March 2024x", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"2024-03-01T00", "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"1 M\xC3\xA4rz 2024",
                                                  "Type A Date As YYYY-MM-DD"},
                                         TypedRow{"abc", "Type A Date As YYYY-MM-DD"}));

// Two numbers before a four-digit year: the hint that the year comes
// first, with what each order makes when they differ, the typed text quoted
// without its blanks; the one order that makes a date when the other does
// not; no hint when neither does.
INSTANTIATE_TEST_SUITE_P(
    DayAndMonthBeforeTheYear, ReadTypedDateTest,
    testing::Values(TypedRow{"3/1/2024", "Write the year first, as 2024-03-01: 3/1/2024 is 1 "
                                         "March in some countries and 3 January in others"},
                    TypedRow{"03/01/2024", "Write the year first, as 2024-03-01: 03/01/2024 is 1 "
                                           "March in some countries and 3 January in others"},
                    TypedRow{" 12-11-2024 ", "Write the year first, as 2024-12-11: 12-11-2024 is "
                                             "11 December in some countries and 12 November in "
                                             "others"},
                    TypedRow{"25/12/2024", "Write the year first, as 2024-12-25"},
                    TypedRow{"12/25/2024", "Write the year first, as 2024-12-25"},
                    TypedRow{"5/5/2024", "Write the year first, as 2024-05-05"},
                    TypedRow{"31/30/2024", "Type A Date As YYYY-MM-DD"},
                    TypedRow{"3/1-2024", "Type A Date As YYYY-MM-DD"},
                    TypedRow{"3/1/24", "Type A Date As YYYY-MM-DD"}));

// The days from today at the ends of the served years are refused as a
// shift past them is.
TEST(ReadTypedDate, TakesTheDaysFromTodayWithinTheServedYears) {
    EXPECT_EQ(Shown(ReadTypedDate("yesterday", kFirstDate)),
              "Sorry, But That Would Be Before 1 January 1");
    EXPECT_EQ(Shown(ReadTypedDate("today", kFirstDate)), "0001-01-01");
    EXPECT_EQ(Shown(ReadTypedDate("tomorrow", kFirstDate)), "0001-01-02");
    EXPECT_EQ(Shown(ReadTypedDate("yesterday", kLastDate)), "3000-12-30");
    EXPECT_EQ(Shown(ReadTypedDate("today", kLastDate)), "3000-12-31");
    EXPECT_EQ(Shown(ReadTypedDate("tomorrow", kLastDate)),
              "Sorry, But That Would Be After 31 December 3000");
}

// The command line tells a text of no form from a form of no date: the
// first is no outcome, the second the date's refusal, and a word's day is
// known only with today.
TEST(ReadDateForm, TellsNoFormFromNoDate) {
    EXPECT_FALSE(ReadDateForm("3/1/2024").has_value());
    EXPECT_FALSE(ReadDateForm("1 Sept 2024").has_value());
    const std::optional<DateForm> tomorrow = ReadDateForm("tomorrow");
    ASSERT_TRUE(tomorrow && std::holds_alternative<DaysFromToday>(*tomorrow));
    EXPECT_EQ(std::get<DaysFromToday>(*tomorrow).days, 1);
    const std::optional<DateForm> noDate = ReadDateForm("31 Apr 2024");
    ASSERT_TRUE(noDate && std::holds_alternative<DateCheck>(*noDate));
    const DateCheck onDay = DateOnDay(*noDate, kToday);
    ASSERT_TRUE(std::holds_alternative<Refusal>(onDay));
    EXPECT_EQ(std::get<Refusal>(onDay).message, "Sorry, But That Month Has Only 30 Days");
}

// Every form fits within the longest, which the date field's typing limit
// takes.
TEST(ReadDateForm, ReadsTheLongestFormAndItsLengthIsKnown) {
    constexpr std::string_view kLongest = "September 30, 2024";
    EXPECT_EQ(kLongest.size(), kLongestDateForm);
    EXPECT_EQ(Shown(ReadTypedDate(kLongest, kToday)), "2024-09-30");
}

} // namespace
} // namespace hourvane
