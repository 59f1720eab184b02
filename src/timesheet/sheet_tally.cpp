#include "timesheet/sheet_tally.h"

namespace hourvane {

SheetTally::SheetTally(SheetRules rules)
    : rules_(rules) {}

const SheetRules &SheetTally::rules() const {
    return rules_;
}

void SheetTally::add(const SheetRow &) {}

void SheetTally::remove(const SheetRow &) {}

void SheetTally::add(const RowReading &) {}

void SheetTally::remove(const RowReading &) {}

SheetTotals SheetTally::totals() const {
    return {};
}

} // namespace hourvane
