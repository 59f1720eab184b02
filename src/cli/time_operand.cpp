/*
 * Splits an H:M:S operand into its field texts, finds the first one that does not read as a
 * number, and puts a resulting time on one line.
 */
#include "cli/time_operand.h"

#include "cli/number_operand.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hourvane::cli {

std::optional<TimeOperand> SplitTime(std::string_view operand) {
    if (std::count(operand.begin(), operand.end(), ':') > 2) {
        return std::nullopt;
    }
    std::array<std::string_view, 3> texts;
    // Once no colon is left, substr takes the rest and the operand becomes empty, so later fields
    // are empty too: "1:30" gives "1", "30" and "". The limit of two colons ensures that nothing
    // remains after three rounds.
    for (std::string_view &text : texts) {
        const std::size_t colon = operand.find(':');
        text = operand.substr(0, colon);
        operand = colon == std::string_view::npos ? std::string_view() : operand.substr(colon + 1);
    }
    return TimeOperand{std::string(texts[0]), std::string(texts[1]), std::string(texts[2])};
}

std::optional<std::string> UnreadTimePart(const TimeOperand &time) {
    for (const auto &[text, part] :
         {std::pair{&time.hours, &kHoursPart}, std::pair{&time.minutes, &kMinutesPart},
          std::pair{&time.seconds, &kSecondsPart}}) {
        if (std::optional<std::string> reason = UnreadPart(*text, *part)) {
            return reason;
        }
    }
    return std::nullopt;
}

Answer TimeAnswer(const ShownTime &shown) {
    return OneLine(
        {{"hours", shown.hours}, {"minutes", shown.minutes}, {"seconds", shown.seconds}});
}

} // namespace hourvane::cli
