// Any operation and any texts in the six time fields and the constant: "="
// gives one of the outcomes its operation documents, the checks of the sets
// refuse exactly the inputs they name and in their order, and a result shows
// whole hours (999 at most for "+" and "x", below 0 only for "x" and "/" with
// a negative constant), whole minutes from 0 to 59 and seconds from 0 to below
// 60 that stand for the total of the operation.
//
// Input: one byte for the operation ('0' no sign, '1' "+", '2' "-", '3' "x",
// '4' "/", '5' "?"), then the fields H1|M1|S1|H2|M2|S2|constant.

#include "fuzz_input.h"
#include "invariants.h"
#include "numeric/read_number.h"
#include "numeric/rounding.h"
#include "shown_time.h"
#include "time/calculator.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

using hourvane::Calculate;
using hourvane::CalculatorInput;
using hourvane::CalculatorOutcome;
using hourvane::IsWhole;
using hourvane::MissingSign;
using hourvane::NoChange;
using hourvane::Operation;
using hourvane::ReadNumber;
using hourvane::Refusal;
using hourvane::ShownTime;
using hourvane::SignOf;
using hourvane::TimeFieldTexts;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::ReadTime;
using hourvane::fuzz::Require;
using hourvane::fuzz::RequireShownTime;
using hourvane::fuzz::ShowsTotal;
using hourvane::fuzz::TimeValues;

constexpr std::string_view kNoFractions = "No Fractions There. Use Converter.";
constexpr std::string_view kNoNegatives = "No Negative Values";
constexpr std::string_view kInExcess = "In Excess Of 999 Hours";
constexpr std::string_view kNegativeResult = "That Would Yield A Negative Value";
constexpr std::string_view kDivideByZero = "You Cannot Divide By Zero";
constexpr std::string_view kTooLarge = "Value Too Large";

constexpr Operation kOperations[] = {Operation::None,     Operation::Add,    Operation::Subtract,
                                     Operation::Multiply, Operation::Divide, Operation::Questioned};

// From 2^53 seconds on no total is split; a little below, to leave room for
// the roundings of the double steps.
constexpr long double kNearSplitLimit = 0.999L * 9007199254740992.0L;
// A little below the largest double.
constexpr long double kNearLargest = 1.797e308L;
// The least total that shows as 1000 hours, less the same room.
constexpr long double kNearThousandHours = 3599999.9999L;

TimeValues Read(const TimeFieldTexts &set) {
    return ReadTime(set.hours, set.minutes, set.seconds);
}

std::string Describe(const CalculatorInput &in, const std::string &outcome) {
    const auto set = [](const TimeFieldTexts &s) {
        return std::string(s.hours) + ":" + std::string(s.minutes) + ":" + std::string(s.seconds);
    };
    return set(in.first) + " [" + std::string(SignOf(in.operation)) + "] " + set(in.second) +
           " constant " + std::string(in.constant) + " -> " + outcome;
}

std::string DescribeOutcome(const CalculatorOutcome &outcome) {
    if (const auto *result = std::get_if<ShownTime>(&outcome)) {
        return result->hours + ", " + result->minutes + ", " + result->seconds;
    }
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        return "\"" + std::string(refusal->message) + "\"" + (refusal->clears ? " and clear" : "");
    }
    return std::holds_alternative<MissingSign>(outcome) ? "red ?" : "nothing";
}

// The message of the first check of the sets that fails, or empty.
std::string_view FailedCheck(Operation operation, const TimeValues &first,
                             const TimeValues &second) {
    const bool secondMinutesCount = operation == Operation::Add || operation == Operation::Subtract;
    if (!IsWhole(first.hours) || !IsWhole(second.hours) || !IsWhole(first.minutes) ||
        (secondMinutesCount && !IsWhole(second.minutes))) {
        return kNoFractions;
    }
    if (first.hours < 0 || second.hours < 0 || first.minutes < 0 || second.minutes < 0 ||
        first.seconds < 0 || second.seconds < 0) {
        return kNoNegatives;
    }
    return {};
}

// What the operation works on and comes to, computed apart from the
// calculator in long double, where no sum of the fields overflows.
struct Expected {
    Operation operation = Operation::None;
    double constant = 0;
    long double total = 0;
    long double fromMinusTaken = 0; // the first set less the second
    long double sumRoom = 0;        // the rounding of the calculator's double sums
    bool setBeyondDoubles = false;  // a set's seconds overflow a double
};

long double OperationTotal(Operation operation, const TimeValues &first, const TimeValues &second,
                           double constant) {
    switch (operation) {
    case Operation::Add:
        return (static_cast<long double>(first.hours) + second.hours) * 3600 +
               (static_cast<long double>(first.minutes) + second.minutes) * 60 +
               (static_cast<long double>(first.seconds) + second.seconds);
    case Operation::Subtract:
        return first.total() - second.total();
    case Operation::Multiply:
        return first.total() * constant;
    case Operation::Divide:
        return first.total() / constant;
    case Operation::None:
    case Operation::Questioned:
        break;
    }
    return 0;
}

Expected Expect(Operation operation, const TimeValues &first, const TimeValues &second,
                double constant) {
    return {operation,
            constant,
            OperationTotal(operation, first, second, constant),
            first.total() - second.total(),
            (first.total() + second.total()) * 1e-15L,
            first.total() > kNearLargest || second.total() > kNearLargest};
}

bool HasHourCeiling(Operation operation) {
    return operation == Operation::Add || operation == Operation::Multiply;
}

// A refusal after the checks: its message is one the operation documents,
// it clears exactly when documented, and its cause is there. A set whose
// seconds overflow a double leaves "-", "x" and "/" without a total
// (infinity, or NaN for infinity less infinity or times 0).
void RequireOperationRefusal(const Refusal &refusal, const Expected &expected,
                             const std::string &described) {
    const std::string_view message = refusal.message;
    const Operation operation = expected.operation;
    Require(refusal.clears == (message != kNegativeResult),
            "only the negative result keeps the fields", described);
    if (message == kInExcess) {
        Require(HasHourCeiling(operation) && expected.total >= kNearThousandHours,
                "only + and x refuse, and only 1000 hours or more", described);
    } else if (message == kNegativeResult) {
        Require(operation == Operation::Subtract && expected.fromMinusTaken < expected.sumRoom,
                "only - refuses a negative result, and only when there is one", described);
    } else if (message == kDivideByZero) {
        Require(operation == Operation::Divide && expected.constant == 0,
                "only / refuses a constant of 0, and only that", described);
    } else if (message == kTooLarge) {
        const bool causeThere =
            !(std::fabs(expected.total) < kNearSplitLimit) || expected.setBeyondDoubles ||
            (operation == Operation::Divide && !std::isfinite(expected.constant));
        Require(operation != Operation::Add && causeThere,
                "too large only for a total beyond splitting or a constant beyond doubles",
                described);
    } else {
        Require(false, "a refusal after the checks is one the operation documents", described);
    }
}

void RequireResult(const ShownTime &result, const Expected &expected,
                   const std::string &described) {
    const TimeValues shown =
        RequireShownTime(result.hours, result.minutes, result.seconds, described);
    const Operation operation = expected.operation;
    const bool mayBeNegative =
        (operation == Operation::Multiply || operation == Operation::Divide) &&
        expected.constant < 0;
    Require(mayBeNegative || shown.hours >= 0,
            "the hours are below 0 only with a negative constant", described);
    Require(!HasHourCeiling(operation) || shown.hours <= 999, "+ and x show at most 999 hours",
            described);
    // The difference of "-" carries the roundings of both sets.
    const long double room = operation == Operation::Subtract ? expected.sumRoom : 0;
    Require(ShowsTotal(shown, expected.total, 7, room),
            "the result stands for the total of the operation", described);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    CalculatorInput in;
    in.operation = kOperations[input.takeChoice(6)];
    in.first = {input.takeField(), input.takeField(), input.takeField()};
    in.second = {input.takeField(), input.takeField(), input.takeField()};
    in.constant = input.takeField();

    const CalculatorOutcome outcome = Calculate(in);
    const std::string described = Describe(in, DescribeOutcome(outcome));

    const TimeValues first = Read(in.first);
    const TimeValues second = Read(in.second);
    if (const std::string_view check = FailedCheck(in.operation, first, second); !check.empty()) {
        Require(outcome == CalculatorOutcome{Refusal{.message = check, .clears = true}},
                "a failed check of the sets refuses with its message and clears", described);
        return 0;
    }
    switch (in.operation) {
    case Operation::None:
        Require(std::holds_alternative<MissingSign>(outcome), "no sign gives the red ?", described);
        return 0;
    case Operation::Questioned:
        Require(std::holds_alternative<NoChange>(outcome), "\"?\" makes = do nothing", described);
        return 0;
    default:
        break;
    }

    const Expected expected = Expect(in.operation, first, second, ReadNumber(in.constant));
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        RequireOperationRefusal(*refusal, expected, described);
    } else if (const auto *result = std::get_if<ShownTime>(&outcome)) {
        RequireResult(*result, expected, described);
    } else {
        Require(false, "an operation gives a result or a refusal", described);
    }
    return 0;
}
