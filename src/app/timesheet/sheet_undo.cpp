/*
 * Keeps a bounded stack of undo steps, with sheets_ counting the whole sheets among them through
 * push and pop.
 */
#include "app/timesheet/sheet_undo.h"

#include <utility>

namespace hourvane {

void SheetUndo::push(SheetStep step) {
    sheets_ += std::holds_alternative<SheetBefore>(step) ? 1 : 0;
    steps_.push_back(std::move(step));
    // A ninth whole sheet drops the oldest one and every smaller step older than it.
    while (steps_.size() > kMostSteps || sheets_ > kMostSheets) {
        sheets_ -= std::holds_alternative<SheetBefore>(steps_.front()) ? 1 : 0;
        steps_.pop_front();
    }
}

std::optional<SheetStep> SheetUndo::pop() {
    if (steps_.empty()) {
        return std::nullopt;
    }
    SheetStep step = std::move(steps_.back());
    steps_.pop_back();
    sheets_ -= std::holds_alternative<SheetBefore>(step) ? 1 : 0;
    return step;
}

} // namespace hourvane
