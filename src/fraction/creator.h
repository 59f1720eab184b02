#pragma once

#include "shared/refusal.h"
#include "shared/time_texts.h"

#include <optional>
#include <string>
#include <variant>

namespace hourvane {

// What the Fraction Creator's result counts.
enum class CreatorUnit { Hours, Minutes, Seconds };

// The text of the result field.
struct CreatedFraction {
    std::string value;

    friend bool operator==(const CreatedFraction &, const CreatedFraction &) = default;
};

using CreatorOutcome = std::variant<CreatedFraction, Refusal>;

// Turns whole hours, whole minutes and seconds into one decimal number of the
// chosen unit, rounded to 9 places. The missing unit is reported first, then
// negative values, then fractions of hours or minutes; a total too large for
// a double is refused. Finite totals of any size are converted.
CreatorOutcome CreateFraction(const TimeFieldTexts &fields, std::optional<CreatorUnit> unit);

} // namespace hourvane
