#include "timesheet/sheet_texts.h"

namespace hourvane {

std::string ShowDecimalHours(std::int64_t) {
    return {};
}

std::optional<SheetTotalsTexts> ShowTotals(const SheetTotals &) {
    return std::nullopt;
}

} // namespace hourvane
