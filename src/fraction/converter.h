#pragma once

#include "shared/refusal.h"
#include "shared/time_texts.h"

#include <optional>
#include <string_view>
#include <variant>

namespace hourvane {

// What the Fraction Converter's input counts.
enum class ConverterUnit { Hours, Minutes };

using ConverterOutcome = std::variant<ShownTime, Refusal>;

// Turns the text of a decimal number of hours or minutes into whole hours,
// whole minutes and seconds rounded to 6 places. The tests come in a fixed
// order: a negative value is refused before the missing unit is reported, and
// a result of 1000 hours or more is refused after the seconds have been
// rounded and carried, so no result ever shows 60 seconds, 60 minutes or 1000
// hours.
ConverterOutcome ConvertFraction(std::string_view text, std::optional<ConverterUnit> unit);

} // namespace hourvane
