#include "shown/creator_shown.h"

namespace hourvane {

CreatorShown AfterCreation(const CreatorShown &now, const CreatorOutcome &outcome) {
    if (const auto *created = std::get_if<CreatedFraction>(&outcome)) {
        return {now.time, created->value};
    }
    return std::get<Refusal>(outcome).clears ? CreatorShown{} : now;
}

} // namespace hourvane
