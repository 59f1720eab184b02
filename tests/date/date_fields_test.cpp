#include "date/date_fields.h"
#include "date_support.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane {
namespace {

struct NamedText {
    std::string_view name;
    std::string text;

    friend bool operator==(const NamedText &, const NamedText &) = default;
};

void PrintTo(const NamedText &field, std::ostream *out) {
    *out << field.name << ' ' << field.text;
}

// Each field's name and its value's text, in the list's order.
template <typename Of, std::size_t size>
std::vector<NamedText> Written(const std::array<Field<Of>, size> &fields, const Of &of) {
    std::vector<NamedText> written;
    for (const Field<Of> &field : fields) {
        written.push_back({field.name, FieldText(field.value(of))});
    }
    return written;
}

struct FactsRow {
    std::string_view date;
    std::vector<NamedText> fields;
};

void PrintTo(const FactsRow &row, std::ostream *out) {
    *out << row.date;
}

class DateFactFieldsTest : public testing::TestWithParam<FactsRow> {};

TEST_P(DateFactFieldsTest, NameEveryFactInTheOrderTheCommandLinePrintsThem) {
    const FactsRow &row = GetParam();
    EXPECT_EQ(Written(kDateFactFields, AboutDate(DateOf(row.date))), row.fields) << row.date;
}

// A text, numbers and yes/no, and the last date, whose ISO week is of the
// year after and which has no day left.
INSTANTIATE_TEST_SUITE_P(Dates, DateFactFieldsTest,
                         testing::Values(FactsRow{"2024-01-20",
                                                  {{"weekday", "Saturday"},
                                                   {"day_of_year", "20"},
                                                   {"days_left", "346"},
                                                   {"iso_week", "2024-W03-6"},
                                                   {"leap_year", "yes"}}},
                                         FactsRow{"3000-12-31",
                                                  {{"weekday", "Wednesday"},
                                                   {"day_of_year", "365"},
                                                   {"days_left", "0"},
                                                   {"iso_week", "3001-W01-3"},
                                                   {"leap_year", "no"}}}));

// Every count differs from the others, so a row that reads another count
// shows; the total and working days keep their sign.
TEST(DifferenceFields, NameEveryCountInTheOrderTheCommandLinePrintsThem) {
    const Difference difference = Between(DateOf("2024-12-25"), DateOf("2024-01-01"));
    const std::vector<NamedText> expected{
        {"years", "0"},  {"months", "11"},    {"days", "24"},          {"total_days", "-359"},
        {"weeks", "51"}, {"extra_days", "2"}, {"working_days", "-257"}};
    EXPECT_EQ(Written(kDifferenceFields, difference), expected) << "2024-12-25 to 2024-01-01";
}

} // namespace
} // namespace hourvane
