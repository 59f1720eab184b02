#pragma once

#include "shared/time_texts.h"
#include "time/calculator.h"

#include <string>

namespace hourvane {

// The colour of the sign.
enum class SignColour {
    WindowText, // as laid out, until an operation button is pressed
    ButtonText, // after any operation button
    Red,        // after "=" found no sign
};

// What stands in the second set's place.
enum class SecondPlace {
    // At start and after "+", "-" and Clear; the constant hidden. At start it
    // would lie beneath the second set's minutes, covered, where nobody could
    // see what the keyboard or a screen reader found there.
    SecondSet,
    Constant, // after "X" and "/", with its caption; the second set hidden, its texts kept
};

// Everything the calculator shows that the program writes: the texts of its
// ten fields, the sign, its colour and what stands in the second set's
// place. The sign is also the operation "=" runs.
struct CalculatorShown {
    ShownTime first{};
    ShownTime second{};
    std::string constant{};
    ShownTime result{};
    Operation sign = Operation::None;
    SignColour signColour = SignColour::WindowText;
    SecondPlace secondPlace = SecondPlace::SecondSet;
    // The operation the constant field was last made ready for, which gave
    // it its place, typing limit and tooltip; None as laid out.
    Operation constantFor = Operation::None;

    friend bool operator==(const CalculatorShown &, const CalculatorShown &) = default;
};

// What "=" reads from what is shown. The input views the texts of `now`.
CalculatorInput InputOf(const CalculatorShown &now);
CalculatorInput InputOf(const CalculatorShown &&now) = delete;

// Clear: every field and the sign empty, the second set in its place. The
// sign keeps its colour and the constant what "X" or "/" last gave it.
CalculatorShown AfterClear(const CalculatorShown &now);

// One of the four operation buttons: its sign, in the button-text colour.
// "+" and "-" bring back the second set, emptied; "X" and "/" put the
// constant in its place, emptied, and leave the hidden second set's texts.
// The first set and the result stay.
CalculatorShown AfterOperation(const CalculatorShown &now, Operation operation);

// What "=" leaves shown: the result beside the inputs; after a refusal that
// clears, the cleared calculator; after one that does not, what was shown; a
// red "?" when no sign was chosen.
CalculatorShown AfterCalculation(const CalculatorShown &now, const CalculatorOutcome &outcome);

// The first set given from elsewhere (the Time Sum's total); the rest stays.
CalculatorShown AfterFirstSet(const CalculatorShown &now, const ShownTime &first);

// Pass Value: the result's texts, exactly as shown, become the first set of
// a cleared calculator.
CalculatorShown AfterPassValue(const CalculatorShown &now);

} // namespace hourvane
