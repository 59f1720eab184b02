#pragma once

#include <string>

namespace hourvane {

// A refused input of the calculator or a fraction tool: the warning it shows,
// and whether it empties its fields once the warning has been closed.
struct Refusal {
    std::string message;
    bool clears = false;

    friend bool operator==(const Refusal &, const Refusal &) = default;
};

} // namespace hourvane
