#include "shown/calculator_shown.h"

#include <variant>

namespace hourvane {
namespace {

TimeFieldTexts FieldTexts(const ShownTime &time) {
    return {time.hours, time.minutes, time.seconds};
}

} // namespace

CalculatorInput InputOf(const CalculatorShown &now) {
    return {now.sign, FieldTexts(now.first), FieldTexts(now.second), now.constant};
}

CalculatorShown AfterClear(const CalculatorShown &now) {
    CalculatorShown cleared;
    cleared.signColour = now.signColour;
    cleared.constantFor = now.constantFor;
    return cleared;
}

CalculatorShown AfterOperation(const CalculatorShown &now, Operation operation) {
    CalculatorShown chosen = now;
    chosen.sign = operation;
    chosen.signColour = SignColour::ButtonText;
    if (operation == Operation::Add || operation == Operation::Subtract) {
        chosen.second = {};
        chosen.secondPlace = SecondPlace::SecondSet;
    } else {
        chosen.constant.clear();
        chosen.secondPlace = SecondPlace::Constant;
        chosen.constantFor = operation;
    }
    return chosen;
}

CalculatorShown AfterCalculation(const CalculatorShown &now, const CalculatorOutcome &outcome) {
    if (const auto *result = std::get_if<ShownTime>(&outcome)) {
        CalculatorShown calculated = now;
        calculated.result = *result;
        return calculated;
    }
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        return refusal->clears ? AfterClear(now) : now;
    }
    if (std::holds_alternative<MissingSign>(outcome)) {
        CalculatorShown questioned = now;
        questioned.sign = Operation::Questioned;
        questioned.signColour = SignColour::Red;
        return questioned;
    }
    return now;
}

CalculatorShown AfterFirstSet(const CalculatorShown &now, const ShownTime &first) {
    CalculatorShown given = now;
    given.first = first;
    return given;
}

CalculatorShown AfterPassValue(const CalculatorShown &now) {
    CalculatorShown passed = AfterClear(now);
    passed.first = now.result;
    return passed;
}

} // namespace hourvane
