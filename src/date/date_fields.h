#pragma once

#include "date/date_difference.h"
#include "date/date_facts.h"
#include "date/date_texts.h"

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace hourvane {

// The date calculations' results as named fields: a date's facts and a
// difference's counts, each one row of a list that the command line prints
// in its order, by name, and that the window's sentences are made from.

// A field's value, its kind saying how it is written: a text as it is, a
// number in decimal with its sign, yes/no as "yes" or "no".
using FieldValue = std::variant<std::string, int, bool>;

// The value as the command line prints it: "Saturday", "-359", "yes".
std::string FieldText(const FieldValue &value);

// How the window's sentence says a field: `before`, the value, `after`. A
// number with a unit is followed by the unit, in the plural but for 1 ("346
// days"); yes or no is said by `yes` or `no` alone.
struct Phrase {
    std::string_view before = {};
    std::string_view unit = {};
    std::string_view after = {};
    std::string_view yes = {};
    std::string_view no = {};
};

// The value said as its phrase says it: "day 20 of the year", "346 days
// left", "not a leap year".
std::string Phrased(const Phrase &phrase, const FieldValue &value);

// One field of the results of type Of: its name as the command line prints
// it ("day_of_year"), its value, whose kind says how it is written and
// said, and how the window's sentence says it, when one does.
template <typename Of> struct Field {
    std::string_view name;
    FieldValue (*value)(const Of &);
    Phrase phrase;
};

// The value of a member of Of: a name's text, a count, a truth.
template <auto member, typename Of> FieldValue MemberValue(const Of &of) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(of.*member)>, std::string_view>) {
        return std::string(of.*member);
    } else {
        return of.*member;
    }
}

using DateFactField = Field<DateFacts>;
using DifferenceField = Field<Difference>;

// What the date subcommand prints about a date, in its order. The window's
// sentence, DateFactsText, says the ISO week before the days left, so it
// names the rows it takes in its own order.
inline constexpr auto kDateFactFields = std::to_array<DateFactField>({
    {"weekday", MemberValue<&DateFacts::weekday>, {}},
    {"day_of_year",
     MemberValue<&DateFacts::dayOfYear>,
     {.before = "day ", .after = " of the year"}},
    {"days_left", MemberValue<&DateFacts::daysLeft>, {.unit = "day", .after = " left"}},
    {"iso_week",
     [](const DateFacts &facts) -> FieldValue { return IsoWeekText(facts.isoWeek); },
     {.before = "ISO week "}},
    {"leap_year", MemberValue<&DateFacts::leapYear>, {.yes = "leap year", .no = "not a leap year"}},
});

// The counts the between subcommand prints, in its order. DifferenceText
// says the years, months and days, WeeksAndDaysText the weeks and extra
// days, each count in its unit; the window shows the total and working
// days as bare numbers.
inline constexpr auto kDifferenceFields = std::to_array<DifferenceField>({
    {"years", MemberValue<&Difference::years>, {.unit = "year"}},
    {"months", MemberValue<&Difference::months>, {.unit = "month"}},
    {"days", MemberValue<&Difference::days>, {.unit = "day"}},
    {"total_days", MemberValue<&Difference::totalDays>, {}},
    {"weeks", MemberValue<&Difference::weeks>, {.unit = "week"}},
    {"extra_days", MemberValue<&Difference::extraDays>, {.unit = "day"}},
    {"working_days", MemberValue<&Difference::workingDays>, {}},
});

// The rows of `fields` of these names, in this order: the parts of a
// sentence. Evaluated as a constant, a name no row has does not compile.
template <typename Of, std::size_t rows, std::size_t parts>
constexpr std::array<const Field<Of> *, parts>
FieldsNamed(const std::array<Field<Of>, rows> &fields, const std::string_view (&names)[parts]) {
    std::array<const Field<Of> *, parts> named{};
    for (std::size_t part = 0; part < parts; ++part) {
        // Found by a flag: GCC cannot compare the pointer with null in a
        // constant expression once UBSan checks pointers.
        bool found = false;
        for (const Field<Of> &field : fields) {
            if (field.name == names[part]) {
                named[part] = &field;
                found = true;
            }
        }
        if (!found) {
            throw std::invalid_argument("no field of that name");
        }
    }
    return named;
}

// Every part as its phrase says it, ", " between them.
std::string FactsSentence(std::span<const DateFactField *const> parts, const DateFacts &facts);

// The parts whose count is not 0, each as its phrase says it, ", " between
// them; the last one alone when all are 0 ("0 days").
std::string CountsSentence(std::span<const DifferenceField *const> parts,
                           const Difference &difference);

} // namespace hourvane
