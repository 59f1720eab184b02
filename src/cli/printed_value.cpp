/*
 * Converts a printed value to plain text or to JSON by trying the variant's alternatives in turn.
 * The last return of each function is reached only for NoValue, so a new alternative would come
 * out as no value until both functions have a branch for it.
 */
#include "cli/printed_value.h"

#include "date/date_fields.h"

namespace hourvane::cli {

std::optional<std::string> PlainText(const PrintedValue &value) {
    if (const auto *text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto *count = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*count);
    }
    if (const auto *fact = std::get_if<bool>(&value)) {
        // Written as the date calculations' fields write yes and no.
        return FieldText(*fact);
    }
    return std::nullopt;
}

nlohmann::ordered_json JsonValue(const PrintedValue &value) {
    if (const auto *text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto *count = std::get_if<std::int64_t>(&value)) {
        return *count;
    }
    if (const auto *fact = std::get_if<bool>(&value)) {
        return *fact;
    }
    return nullptr;
}

} // namespace hourvane::cli
