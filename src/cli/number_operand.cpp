/*
 * Decides whether an operand's text is an acceptable number and, if not, words the usage error.
 */
#include "cli/number_operand.h"

#include "numeric/read_number.h"

#include <cmath>

namespace hourvane::cli {

std::optional<std::string> UnreadPart(std::string_view text, const NumberPart &part) {
    if (ReadsWhole(text)) {
        const double value = ReadNumber(text);
        // For a year, 2000.5 is refused because its floor is 2000, while 2000.0 passes.
        if (!part.wholeValue || std::floor(value) == value) {
            return std::nullopt;
        }
    }
    return '"' + std::string(text) + "\" is not " + std::string(part.what) + ": write " +
           std::string(part.how);
}

std::optional<std::string> FieldTextOf(std::string_view text) {
    // Accepts every text; the number check follows separately through unreadPart.
    return std::string(text);
}

std::optional<std::string> UnreadDecimal(const std::string &text) {
    return UnreadPart(text, kDecimalPart);
}

std::optional<std::string> UnreadYear(const std::string &text) {
    return UnreadPart(text, kYearPart);
}

} // namespace hourvane::cli
