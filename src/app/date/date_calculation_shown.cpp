/*
 * Turns the picked dates and period into the texts to show. ShownFor checks both dates first, then
 * fills the between, period and facts parts from them, putting a refusal's message where a result
 * would stand. StartShown runs the same path with today as both dates. Nothing is kept between
 * calls.
 */
#include "app/date/date_calculation_shown.h"

#include "date/civil_date.h"
#include "date/date_difference.h"
#include "date/date_facts.h"
#include "date/date_texts.h"

#include <variant>

namespace hourvane {
namespace {

DateCheck Checked(const PickedDate &picked) {
    return MakeDate(picked.year, picked.month, picked.day);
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
    // A refused shift sets only the note, so the reason appears without a date or weekday.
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
    // The inputs go back with the results, even when a date is refused.
    shown.inputs = inputs;
    const DateCheck from = Checked(inputs.from);
    const DateCheck to = Checked(inputs.to);
    // The date fields hold served dates only; should one not be, its message
    // stands where the results that need it would be.
    if (const auto *refusal = std::get_if<Refusal>(&from)) {
        const std::string message(refusal->message);
        shown.between.difference = message;
        shown.period.note = message;
        shown.aboutFrom = message;
        return shown;
    }
    // The early return above guarantees that from holds a Date here, so this get cannot throw.
    const Date fromDate = std::get<Date>(from);
    // A refused To date costs only the between results; the period and the facts need just the
    // From date.
    if (const auto *refusal = std::get_if<Refusal>(&to)) {
        shown.between.difference = std::string(refusal->message);
    } else {
        shown.between = BetweenOf(fromDate, std::get<Date>(to), inputs.countEndDate);
    }
    shown.period = PeriodOf(fromDate, inputs.period);
    shown.aboutFrom = DateFactsText(AboutDate(fromDate));
    return shown;
}

DateCalculationShown StartShown(const PickedDate &today) {
    DateCalculationInputs start;
    // Only the dates are set; the period and the end-date choice keep their defaults.
    start.from = today;
    start.to = today;
    return ShownFor(start);
}

} // namespace hourvane
