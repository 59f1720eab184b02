#pragma once

#include "fraction/creator.h"
#include "shared/time_texts.h"

#include <string>

namespace hourvane {

// Everything the Fraction Creator shows that the program writes: the three
// inputs, which a refusal empties, and the result. The unit options are the
// user's alone and survive everything. The empty value is what Clear leaves.
struct CreatorShown {
    ShownTime time{};
    std::string result{};

    friend bool operator==(const CreatorShown &, const CreatorShown &) = default;
};

// What Convert leaves shown: the result beside the time converted; after a
// refusal that clears, the empty value; after one that does not, what was
// shown.
CreatorShown AfterCreation(const CreatorShown &now, const CreatorOutcome &outcome);

} // namespace hourvane
