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

// Why the field's text is no date, after the field's name.
std::string Labelled(const char *label, const TypedDateCheck &read) {
    return label + std::get<std::string>(read);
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

PeriodShown PeriodOf(Date from, const TypedPeriod &typed) {
    const std::variant<std::string, Period> read = ReadParts(typed);
    if (const auto *why = std::get_if<std::string>(&read)) {
        PeriodShown refused;
        refused.note = *why;
        return refused;
    }
    const ShiftOutcome outcome = Shift(from, std::get<Period>(read));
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
    const auto *fromDate = std::get_if<Date>(&from);
    const auto *toDate = std::get_if<Date>(&to);
    // A result needs every date it follows from; without one it stays empty.
    if (fromDate != nullptr && toDate != nullptr) {
        shown.between = BetweenOf(*fromDate, *toDate, inputs.countEndDate);
    }
    if (fromDate != nullptr) {
        shown.period = PeriodOf(*fromDate, inputs.period);
        shown.aboutFrom = DateFactsText(AboutDate(*fromDate));
    }
    // One message at a time, where a refused period's stands: the From
    // date's first, as every result needs it, and in place of the period's
    // own note (a part that is none, a refusal, the day moved) until the
    // date is mended.
    if (fromDate == nullptr) {
        shown.period.note = Labelled(kFromDateLabel, from);
    } else if (toDate == nullptr) {
        shown.period.note = Labelled(kToDateLabel, to);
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
