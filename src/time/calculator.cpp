#include "time/calculator.h"

#include "numeric/read_number.h"
#include "numeric/rounding.h"
#include "shared/messages.h"
#include "time/hour_limit.h"
#include "time/show_time.h"
#include "time/split_seconds.h"
#include "time/total_seconds.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace hourvane {
namespace {

// The result shows its seconds to seven decimal places.
constexpr int kSecondsPlaces = 7;

struct SetValues {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};

SetValues Read(const TimeFieldTexts &texts) {
    return {ReadNumber(texts.hours), ReadNumber(texts.minutes), ReadNumber(texts.seconds)};
}

double SecondsOf(const SetValues &set) {
    return TotalSeconds(set.hours, set.minutes, set.seconds);
}

// Most refusals empty the calculator once their box has closed.
Refusal Refuse(std::string_view message) {
    return {.message = message, .clears = true};
}

bool TakesSecondMinutes(Operation operation) {
    return operation == Operation::Add || operation == Operation::Subtract;
}

// The checks of both sets, in order; the first that fails refuses.
std::optional<Refusal> CheckSets(Operation operation, const SetValues &first,
                                 const SetValues &second) {
    if (!IsWhole(first.hours) || !IsWhole(second.hours) || !IsWhole(first.minutes) ||
        (TakesSecondMinutes(operation) && !IsWhole(second.minutes))) {
        return Refuse(kNoFractionsThere);
    }
    if (first.hours < 0 || second.hours < 0 || first.minutes < 0 || second.minutes < 0 ||
        first.seconds < 0 || second.seconds < 0) {
        return Refuse(kNoNegativeValues);
    }
    return std::nullopt;
}

enum class HourCeiling { None, At999 };

// Splits the total into the result texts. Where the operation shows at most
// 999 hours, a positive total too large to split is far above that ceiling and
// draws its message; otherwise such a total, or one that is not a number, is
// refused as too large. The ceiling judges the hours as they are shown.
CalculatorOutcome ShowTotal(double total, HourCeiling ceiling) {
    if (ceiling == HourCeiling::At999 && total >= kSplitBound) {
        return Refuse(kInExcessOf999Hours);
    }
    if (!IsSplittable(total)) {
        return Refuse(kValueTooLarge);
    }
    const TimeParts shown = RoundForDisplay(SplitSeconds(total), kSecondsPlaces);
    if (ceiling == HourCeiling::At999 && ExceedsHourLimit(shown)) {
        return Refuse(kInExcessOf999Hours);
    }
    return ShowTime(shown);
}

bool FitsInt32(std::int64_t n) {
    return n >= std::numeric_limits<std::int32_t>::min() &&
           n <= std::numeric_limits<std::int32_t>::max();
}

// The hour and minute sums are whole numbers of 32 bits, and so is their total
// in seconds; sums beyond that lie far above 999 hours.
CalculatorOutcome Add(const SetValues &first, const SetValues &second) {
    const std::optional<std::int32_t> hours = ToInt32(first.hours + second.hours);
    const std::optional<std::int32_t> minutes = ToInt32(first.minutes + second.minutes);
    if (!hours || !minutes) {
        return Refuse(kInExcessOf999Hours);
    }
    const std::int64_t whole = WholeSeconds(*hours, *minutes);
    if (!FitsInt32(whole)) {
        return Refuse(kInExcessOf999Hours);
    }
    const double seconds = first.seconds + second.seconds;
    return ShowTotal(static_cast<double>(whole) + seconds, HourCeiling::At999);
}

// A negative result is refused but leaves every field, so the sets can be
// corrected.
CalculatorOutcome Subtract(const SetValues &first, const SetValues &second) {
    const double from = SecondsOf(first);
    const double taken = SecondsOf(second);
    if (from < taken) {
        return Refusal{.message = kNegativeResult};
    }
    return ShowTotal(from - taken, HourCeiling::None);
}

CalculatorOutcome Multiply(const SetValues &first, double constant) {
    return ShowTotal(SecondsOf(first) * constant, HourCeiling::At999);
}

// A constant beyond the range of a double has no value to divide by (a
// hexadecimal number wider than 32 bits reads as infinity too), so it is
// refused rather than shown as a quotient of 0.
CalculatorOutcome Divide(const SetValues &first, double constant) {
    if (constant == 0) {
        return Refuse(kDivideByZero);
    }
    if (!std::isfinite(constant)) {
        return Refuse(kValueTooLarge);
    }
    return ShowTotal(SecondsOf(first) / constant, HourCeiling::None);
}

} // namespace

std::string_view SignOf(Operation operation) {
    switch (operation) {
    case Operation::None:
        return "";
    case Operation::Add:
        return "+";
    case Operation::Subtract:
        return "-";
    case Operation::Multiply:
        return "x";
    case Operation::Divide:
        return "/";
    case Operation::Questioned:
        return "?";
    }
    return "";
}

CalculatorOutcome Calculate(const CalculatorInput &input) {
    const SetValues first = Read(input.first);
    const SetValues second = Read(input.second);
    if (const auto refusal = CheckSets(input.operation, first, second)) {
        return *refusal;
    }
    switch (input.operation) {
    case Operation::None:
        return MissingSign{};
    case Operation::Questioned:
        return NoChange{};
    case Operation::Add:
        return Add(first, second);
    case Operation::Subtract:
        return Subtract(first, second);
    case Operation::Multiply:
        return Multiply(first, ReadNumber(input.constant));
    case Operation::Divide:
        return Divide(first, ReadNumber(input.constant));
    }
    return NoChange{};
}

} // namespace hourvane
