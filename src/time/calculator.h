#pragma once

#include "shared/refusal.h"
#include "shared/time_texts.h"

#include <string_view>
#include <variant>

namespace hourvane {

// The operation the calculator's sign stands for.
enum class Operation {
    None,       // no sign chosen yet
    Add,        // "+"
    Subtract,   // "-"
    Multiply,   // "x"
    Divide,     // "/"
    Questioned, // "?": "=" was pressed with no sign chosen
};

// The sign the calculator shows for an operation: "", "+", "-", "x", "/" or
// "?". Multiplication shows a lower-case "x".
std::string_view SignOf(Operation operation);

// Everything "=" reads: the operation, both sets (the second one also while it
// is hidden) and the constant.
struct CalculatorInput {
    Operation operation = Operation::None;
    TimeFieldTexts first;
    TimeFieldTexts second;
    std::string_view constant;
};

// "=" found no sign: the sign becomes a red "?" and the system beeps.
struct MissingSign {
    friend bool operator==(const MissingSign &, const MissingSign &) = default;
};

// "=" while "?" is shown: nothing at all happens.
struct NoChange {
    friend bool operator==(const NoChange &, const NoChange &) = default;
};

using CalculatorOutcome = std::variant<ShownTime, Refusal, MissingSign, NoChange>;

// What "=" does with the texts it reads. The sets are checked first, whatever
// the operation: hours (of both sets) and the first set's minutes must be
// whole, and so must the second set's minutes for "+" and "-"; no hours,
// minutes or seconds may be negative. Then the operation runs and its total
// of seconds is split into the result, its seconds rounded to seven places
// with the display carry. "+" and "x" show at most 999 hours, and "+" refuses
// as such sums beyond 32 bits; "-" refuses a negative result without emptying
// anything; "/" refuses 0. A total that is not a finite number, or is 2^53
// seconds or more in magnitude, cannot be split exactly and is refused as too
// large, as is a divisor beyond the range of a double.
CalculatorOutcome Calculate(const CalculatorInput &input);

} // namespace hourvane
