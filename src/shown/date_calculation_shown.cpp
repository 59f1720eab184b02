#include "shown/date_calculation_shown.h"

#include "date/civil_date.h"
#include "date/date_difference.h"
#include "date/date_facts.h"
#include "date/date_texts.h"

#include <variant>

namespace hourvane {
namespace {

// Why the field's text is no date, after the field's name.
std::string Labelled(const char *label, const DateCheck &read) {
    return label + std::string(std::get<Refusal>(read).message);
}

BetweenShown BetweenOf(Date from, Date to, bool countEndDate) {
    const Difference difference =
        Between(from, to, countEndDate ? EndDate::Counted : EndDate::NotCounted);
    return {.difference = DifferenceText(difference),
            .totalDays = std::to_string(difference.totalDays),
            .weeksAndDays = WeeksAndDaysText(difference),
            .workingDays = std::to_string(difference.workingDays)};
}

PeriodShown PeriodOf(Date from, const Period &period) {
    const ShiftOutcome outcome = Shift(from, period);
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

DateCalculationShown ShownFor(const DateCalculationInputs &inputs) {
    DateCalculationShown shown;
    shown.inputs = inputs;
    const DateCheck from = ReadTypedDate(inputs.from);
    const DateCheck to = ReadTypedDate(inputs.to);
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
    // own note until the date is mended.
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
    return ShownFor(start);
}

} // namespace hourvane
