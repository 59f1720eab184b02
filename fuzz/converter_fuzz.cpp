// Any text in the input field, with hours, minutes or no unit chosen:
// Convert gives one of its documented outcomes in their order (a negative
// value, then the missing unit, then 1000 hours or more), and a result shows
// whole hours from 0 to 999, whole minutes from 0 to 59 and seconds from 0 to
// below 60 that stand for the value.
//
// Input: one byte for the unit ('0' none, '1' hours, '2' minutes), then the
// text of the field.

#include "fraction/converter.h"
#include "fuzz_input.h"
#include "invariants.h"
#include "numeric/read_number.h"
#include "shown_time.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using hourvane::ConverterOutcome;
using hourvane::ConverterUnit;
using hourvane::ConvertFraction;
using hourvane::ReadNumber;
using hourvane::Refusal;
using hourvane::ShownTime;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;
using hourvane::fuzz::RequireShownTime;
using hourvane::fuzz::ShowsTotal;
using hourvane::fuzz::TimeValues;

const Refusal kNegative{.message = "No Negative Values", .clears = true};
const Refusal kNoUnit{.message = "Select Hours Or Minutes"};
const Refusal kInExcess{.message = "In Excess Of 999 Hours", .clears = true};

// The least total that shows as 1000 hours, less room for the roundings of
// the double steps.
constexpr long double kNearThousandHours = 3599999.9999L;

constexpr std::optional<ConverterUnit> kUnits[] = {std::nullopt, ConverterUnit::Hours,
                                                   ConverterUnit::Minutes};

std::string Describe(std::string_view text, std::optional<ConverterUnit> unit,
                     const ConverterOutcome &outcome) {
    std::string described = std::string(text) +
                            (!unit                           ? " (no unit)"
                             : *unit == ConverterUnit::Hours ? " hours"
                                                             : " minutes") +
                            " -> ";
    if (const auto *time = std::get_if<ShownTime>(&outcome)) {
        return described + time->hours + ", " + time->minutes + ", " + time->seconds;
    }
    return described + "\"" + std::string(std::get<Refusal>(outcome).message) + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const std::optional<ConverterUnit> unit = kUnits[input.takeChoice(3)];
    const std::string_view text = input.takeField();

    const ConverterOutcome outcome = ConvertFraction(text, unit);
    const std::string described = Describe(text, unit, outcome);

    const double value = ReadNumber(text);
    if (value < 0) {
        Require(outcome == ConverterOutcome{kNegative}, "a negative value is refused first",
                described);
        return 0;
    }
    if (!unit) {
        Require(outcome == ConverterOutcome{kNoUnit}, "no unit is reported next", described);
        return 0;
    }
    const long double total =
        static_cast<long double>(value) * (*unit == ConverterUnit::Hours ? 3600 : 60);
    if (const auto *time = std::get_if<ShownTime>(&outcome)) {
        const TimeValues shown =
            RequireShownTime(time->hours, time->minutes, time->seconds, described);
        Require(shown.hours >= 0 && shown.hours <= 999, "the hours lie from 0 to 999", described);
        Require(ShowsTotal(shown, total, 6), "the result stands for the value", described);
        return 0;
    }
    Require(outcome == ConverterOutcome{kInExcess} && total >= kNearThousandHours,
            "the one other outcome is 1000 hours or more", described);
    return 0;
}
