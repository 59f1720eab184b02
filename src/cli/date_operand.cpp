/*
 * Checks the shape of a DATE operand while arguments are parsed, then reads the same text again
 * for the action.
 */
#include "cli/date_operand.h"

#include "date/date_texts.h"

namespace hourvane::cli {

CLI::Validator DateOperand() {
    return CLI::Validator(
        [](const std::string &operand) -> std::string {
            if (ReadIsoDate(operand)) {
                return {};
            }
            return "a date is written YYYY-MM-DD, as 2024-03-31";
        },
        "");
}

DateCheck DateOf(const std::string &operand) {
    // The validator must have passed this text: the optional is dereferenced unchecked.
    return *ReadIsoDate(operand);
}

} // namespace hourvane::cli
