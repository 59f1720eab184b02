#include "timesheet/sheet_duration.h"

#include "shared/ascii.h"
#include "sum/line_reading.h"
#include "sum/not_counted_reasons.h"
#include "timesheet/timesheet_reasons.h"

#include <optional>

namespace hourvane {
namespace {

// The text as a line of the Time Sum, once the Timesheet's own refusals
// are passed: the sign was checked by the caller.
DurationCheck ReadAsSumLine(std::string_view text) {
    const LineReading reading =
        ReadSumLine(text, PlainNumbers::NotCounted, ColonTimes::HoursMinutes);
    if (const auto *counted = std::get_if<CountedEntry>(&reading)) {
        return counted->microseconds;
    }
    if (const auto *refused = std::get_if<NotCounted>(&reading)) {
        // The Time Sum's own advice for "30" names the hours too; a break
        // or a threshold has an example of its own.
        return NotADuration{refused->reason == kNoUnitReason ? kPlainNumberDurationReason
                                                             : refused->reason};
    }
    return NotADuration{kEmptyDurationReason};
}

// The Timesheet's refusals before the Time Sum reads the text; none when
// they do not apply.
std::optional<NotADuration> RefusalBefore(std::string_view trimmed, std::string_view text) {
    if (text.find('#') != std::string_view::npos) {
        return NotADuration{kNoteInDurationReason};
    }
    if (trimmed.empty()) {
        return NotADuration{kEmptyDurationReason};
    }
    return std::nullopt;
}

// "0", "00", "0.0": nothing, in whichever unit it was meant, so that a
// threshold of 0 needs no unit.
constexpr bool IsPlainZero(std::string_view trimmed) {
    bool digit = false;
    bool period = false;
    for (const char c : trimmed) {
        if (c == '0') {
            digit = true;
        } else if (c == '.' && !period) {
            period = true;
        } else {
            return false;
        }
    }
    return digit;
}
static_assert(IsPlainZero("0") && IsPlainZero("0.0") && IsPlainZero(".0") && !IsPlainZero(".") &&
              !IsPlainZero("0.0.") && !IsPlainZero("10"));

constexpr bool StartsWithSign(std::string_view trimmed) {
    return trimmed.front() == '+' || trimmed.front() == '-';
}

} // namespace

DurationCheck ReadUnsignedDuration(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (const std::optional<NotADuration> refusal = RefusalBefore(trimmed, text)) {
        return *refusal;
    }
    if (StartsWithSign(trimmed)) {
        return NotADuration{kSignNotTakenReason};
    }
    if (IsPlainZero(trimmed)) {
        return std::int64_t{0};
    }
    return ReadAsSumLine(trimmed);
}

DurationCheck ReadSignedDuration(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (const std::optional<NotADuration> refusal = RefusalBefore(trimmed, text)) {
        return *refusal;
    }
    if (!StartsWithSign(trimmed)) {
        return NotADuration{kSignNeededReason};
    }
    return ReadAsSumLine(trimmed);
}

} // namespace hourvane
