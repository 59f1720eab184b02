#include "shown/date_shown.h"

#include <variant>

namespace hourvane {
namespace {

DateResult ResultOf(const DateAnalysis &analysis) {
    return {.weekday = std::string(analysis.weekday),
            .light = analysis.light,
            .calendar = {analysis.display, analysis.monthLabel, analysis.yearLabel}};
}

DateInputs Corrected(const DateInputs &now, const DateReset &reset) {
    DateInputs corrected = now;
    if (reset.day) {
        corrected.dayItem = 0;
    }
    if (reset.month) {
        corrected.monthItem = 0;
    }
    if (reset.year) {
        corrected.year.clear();
    }
    return corrected;
}

} // namespace

DateRequest RequestOf(const DateInputs &inputs) {
    return {inputs.dayItem, inputs.monthItem, inputs.year, inputs.lowestYear, inputs.calendar};
}

DateShown DateAtStart() {
    DateShown start;
    start.minimum = MinimumText(start.inputs.lowestYear);
    return start;
}

DateShown AfterRangeMove(const DateShown &now, int lowestYear) {
    DateShown moved = now;
    moved.inputs.lowestYear = lowestYear;
    moved.minimum = MinimumText(lowestYear);
    return moved;
}

DateShown BeforeAnalysis(const DateShown &now) {
    DateShown erased = now;
    erased.result.calendar = {};
    return erased;
}

DateShown AfterAnalysis(const DateShown &now, const DateOutcome &outcome) {
    DateShown after = now;
    if (const auto *refused = std::get_if<RefusedDate>(&outcome)) {
        after.inputs = Corrected(now.inputs, refused->reset);
        after.result = {};
    } else {
        after.result = ResultOf(std::get<DateAnalysis>(outcome));
    }
    return after;
}

DateShown AfterClear(const DateShown &now) {
    DateShown cleared = now;
    cleared.inputs.year.clear();
    cleared.result = {};
    return cleared;
}

} // namespace hourvane
