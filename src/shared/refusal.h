#pragma once

#include "shared/messages.h"

#include <string_view>

namespace hourvane {

// A refused input: the warning a tool shows, the title of its box, and
// whether the tool empties its fields once the box has been closed.
struct Refusal {
    std::string_view message;
    std::string_view title = kReminderTitle;
    bool clears = false;

    friend bool operator==(const Refusal &, const Refusal &) = default;
};

} // namespace hourvane
