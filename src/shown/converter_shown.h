#pragma once

#include "fraction/converter.h"
#include "shared/time_texts.h"

#include <string>

namespace hourvane {

// Everything the Fraction Converter shows that the program writes: the
// decimal value, which a refusal empties, and the three results. The unit
// options are the user's alone and survive everything. The empty value is
// what Clear leaves.
struct ConverterShown {
    std::string decimal{};
    ShownTime result{};

    friend bool operator==(const ConverterShown &, const ConverterShown &) = default;
};

// What Convert leaves shown: the results of a conversion beside the value
// converted; after a refusal that clears, the empty value; after one that
// does not, what was shown.
ConverterShown AfterConversion(const ConverterShown &now, const ConverterOutcome &outcome);

} // namespace hourvane
