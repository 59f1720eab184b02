#include "shown/converter_shown.h"

namespace hourvane {

ConverterShown AfterConversion(const ConverterShown &now, const ConverterOutcome &outcome) {
    if (const auto *result = std::get_if<ShownTime>(&outcome)) {
        return {now.decimal, *result};
    }
    return std::get<Refusal>(outcome).clears ? ConverterShown{} : now;
}

} // namespace hourvane
