#include "shown/date_calculation_shown.h"

#include "date/civil_date.h"
#include "date/date_difference.h"
#include "date/date_facts.h"
#include "date/date_texts.h"
#include "date/typed_date.h"

#include <array>
#include <string>
#include <variant>

namespace hourvane {
namespace {

// Why the field's text is no date; nothing when it is one.
std::string NoteOn(const TypedDateCheck &read) {
    const auto *why = std::get_if<std::string>(&read);
    return why != nullptr ? *why : std::string();
}

// A part of the period: what names it in the note, its text and its count.
struct PartRow {
    const char *label;
    std::string TypedPeriod::*typed;
    int Period::*count;
};

// In the order of the window's fields, so that of two parts that are none
// the first one's message is shown.
constexpr std::array<PartRow, 4> kPartRows{{
    {kYearsLabel, &TypedPeriod::years, &Period::years},
    {kMonthsLabel, &TypedPeriod::months, &Period::months},
    {kWeeksLabel, &TypedPeriod::weeks, &Period::weeks},
    {kDaysLabel, &TypedPeriod::days, &Period::days},
}};

// The period the parts' texts are, or why the first that is none is none,
// after its name.
std::variant<std::string, Period> ReadParts(const TypedPeriod &typed) {
    Period period{.direction = typed.direction};
    for (const PartRow &row : kPartRows) {
        const PeriodPartCheck read = ReadPeriodPart(typed.*row.typed);
        if (const auto *refusal = std::get_if<Refusal>(&read)) {
            return row.label + std::string(refusal->message);
        }
        period.*row.count = std::get<int>(read);
    }
    return period;
}

BetweenShown BetweenOf(Date from, Date to, bool countEndDate) {
    const Difference difference =
        Between(from, to, countEndDate ? EndDate::Counted : EndDate::NotCounted);
    return {.difference = DifferenceText(difference),
            .totalDays = std::to_string(difference.totalDays),
            .weeksAndDays = WeeksAndDaysText(difference),
            .workingDays = std::to_string(difference.workingDays)};
}

// A part that is none is said whatever the From date; the date the period
// reaches needs it.
PeriodShown PeriodOf(const Date *from, const TypedPeriod &typed) {
    const std::variant<std::string, Period> read = ReadParts(typed);
    if (const auto *why = std::get_if<std::string>(&read)) {
        PeriodShown refused;
        refused.note = *why;
        return refused;
    }
    if (from == nullptr) {
        return {};
    }
    const ShiftOutcome outcome = Shift(*from, std::get<Period>(read));
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        PeriodShown refused;
        refused.note = std::string(refusal->message);
        return refused;
    }
    const auto &shifted = std::get<ShiftedDate>(outcome);
    return {.date = IsoDateText(shifted.date),
            .weekday = std::string(WeekdayName(shifted.date)),
            .note = shifted.movedToMonthEnd ? kMovedToMonthEnd : ""};
}

} // namespace

DateCalculationShown ShownFor(const DateCalculationInputs &inputs, Date today) {
    DateCalculationShown shown;
    shown.inputs = inputs;
    const TypedDateCheck from = ReadTypedDate(inputs.from, today);
    const TypedDateCheck to = ReadTypedDate(inputs.to, today);
    // Each date's message stands beside its field, so that both are seen
    // at once and neither takes the period's place.
    shown.fromNote = NoteOn(from);
    shown.toNote = NoteOn(to);
    const auto *fromDate = std::get_if<Date>(&from);
    const auto *toDate = std::get_if<Date>(&to);
    // A result needs every date it follows from; without one it stays empty.
    if (fromDate != nullptr && toDate != nullptr) {
        shown.between = BetweenOf(*fromDate, *toDate, inputs.countEndDate);
    }
    shown.period = PeriodOf(fromDate, inputs.period);
    if (fromDate != nullptr) {
        shown.aboutFrom = DateFactsText(AboutDate(*fromDate));
    }
    return shown;
}

DateCalculationShown DateCalculationAtStart(Date today) {
    DateCalculationInputs start;
    start.from = IsoDateText(today);
    start.to = start.from;
    return ShownFor(start, today);
}

std::string DateTextOnLeaving(std::string_view typed, Date today) {
    const TypedDateCheck read = ReadTypedDate(typed, today);
    if (const auto *date = std::get_if<Date>(&read)) {
        return IsoDateText(*date);
    }
    return std::string(typed);
}

} // namespace hourvane
