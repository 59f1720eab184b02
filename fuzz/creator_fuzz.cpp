// Any texts in the three input fields, with hours, minutes, seconds or no
// unit chosen: Convert gives one of its documented outcomes in their order
// (the missing unit, then negative values, then fractions of hours or
// minutes, then a total beyond doubles), and a result is a shown number of 0
// or more that stands for the total in the chosen unit.
//
// Input: one byte for the unit ('0' none, '1' hours, '2' minutes, '3'
// seconds), then the fields hours|minutes|seconds.

#include "fraction/creator.h"
#include "fuzz_input.h"
#include "invariants.h"
#include "numeric/read_number.h"
#include "numeric/rounding.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using hourvane::CreatedFraction;
using hourvane::CreateFraction;
using hourvane::CreatorOutcome;
using hourvane::CreatorUnit;
using hourvane::IsWhole;
using hourvane::ReadNumber;
using hourvane::Refusal;
using hourvane::TimeFieldTexts;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;
using hourvane::fuzz::RequireShownNumber;

const Refusal kNoUnit{.message = "Select Hours Or Minutes Or Seconds"};
const Refusal kNegative{.message = "No Negative Values", .clears = true};
const Refusal kFraction{.message = "No Fractions Here", .clears = true};
const Refusal kTooLarge{.message = "Value Too Large", .clears = true};

// Around the largest double: a total clearly below it converts, one clearly
// above is refused; the double sum decides between them.
constexpr long double kBelowLargest = 1.797e308L;
constexpr long double kAboveLargest = 1.798e308L;

constexpr std::optional<CreatorUnit> kUnits[] = {std::nullopt, CreatorUnit::Hours,
                                                 CreatorUnit::Minutes, CreatorUnit::Seconds};

long double SecondsPer(CreatorUnit unit) {
    switch (unit) {
    case CreatorUnit::Hours:
        return 3600;
    case CreatorUnit::Minutes:
        return 60;
    case CreatorUnit::Seconds:
        break;
    }
    return 1;
}

std::string Describe(const TimeFieldTexts &fields, std::optional<CreatorUnit> unit,
                     const CreatorOutcome &outcome) {
    const char *unitName = !unit                           ? " (no unit)"
                           : *unit == CreatorUnit::Hours   ? " in hours"
                           : *unit == CreatorUnit::Minutes ? " in minutes"
                                                           : " in seconds";
    const std::string described = std::string(fields.hours) + ":" + std::string(fields.minutes) +
                                  ":" + std::string(fields.seconds) + unitName + " -> ";
    if (const auto *created = std::get_if<CreatedFraction>(&outcome)) {
        return described + created->value;
    }
    return described + "\"" + std::string(std::get<Refusal>(outcome).message) + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const std::optional<CreatorUnit> unit = kUnits[input.takeChoice(4)];
    const TimeFieldTexts fields{input.takeField(), input.takeField(), input.takeField()};

    const CreatorOutcome outcome = CreateFraction(fields, unit);
    const std::string described = Describe(fields, unit, outcome);

    const double hours = ReadNumber(fields.hours);
    const double minutes = ReadNumber(fields.minutes);
    const double seconds = ReadNumber(fields.seconds);
    if (!unit) {
        Require(outcome == CreatorOutcome{kNoUnit}, "no unit is reported first", described);
        return 0;
    }
    if (hours < 0 || minutes < 0 || seconds < 0) {
        Require(outcome == CreatorOutcome{kNegative}, "negative values are refused next",
                described);
        return 0;
    }
    if (!IsWhole(hours) || !IsWhole(minutes)) {
        Require(outcome == CreatorOutcome{kFraction}, "fractional hours or minutes come next",
                described);
        return 0;
    }
    const long double total =
        static_cast<long double>(hours) * 3600 + static_cast<long double>(minutes) * 60 + seconds;
    if (const auto *created = std::get_if<CreatedFraction>(&outcome)) {
        Require(total < kAboveLargest, "a total beyond doubles is not converted", described);
        RequireShownNumber(created->value);
        const double shown = ReadNumber(created->value);
        const long double expected = total / SecondsPer(*unit);
        Require(shown >= 0, "the result is 0 or more", described);
        // Half a unit of the ninth place, and of the fifteenth significant
        // digit that ShowNumber keeps, plus the roundings of the double steps.
        Require(std::fabs(shown - expected) <= 0.5e-9L + expected * 1e-14L,
                "the result is the total in the unit to 9 places", described);
        return 0;
    }
    Require(outcome == CreatorOutcome{kTooLarge} && total > kBelowLargest,
            "the one other outcome is a total beyond doubles", described);
    return 0;
}
