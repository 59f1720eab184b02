/*
 * Reads a typed time of day into seconds from midnight, or gives one reason why it is none.
 * `ReadTimeOfDay` settles the shape first, by counting digits and looking for colons and a half of
 * the day, and only then has `Checked` or `FourDigits` test the ranges. So "25:5" is refused for
 * its short minutes, not for its hour.
 */
#include "timesheet/time_of_day.h"

#include "shared/ascii.h"
#include "timesheet/timesheet_reasons.h"

#include <array>
#include <cstddef>
#include <optional>

namespace hourvane {
namespace {

// Counts the whole run of digits, so that a caller can tell two digits from the first two of
// three. Gives 0 when `i` is at the end of the text.
constexpr std::size_t DigitsFrom(std::string_view text, std::size_t i) {
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - i;
}

// The value of at most four digits, so no overflow.
constexpr std::int32_t ValueOf(std::string_view digits) {
    std::int32_t value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0'); // [0, 9999]
    }
    return value;
}

// `None` is a time written without a half, read on the 24-hour clock; it differs from the empty
// optional of `HalfOfDayOf`, which means that the rest of the text is not understood.
enum class HalfOfDay : std::uint8_t { None, Am, Pm };

struct HalfWord {
    std::string_view word;
    HalfOfDay half;
};

// `IsHalfOfDayWord` turns words away by length (over 4) and first letter (not a or p) before it
// looks here, so a word added to this table must pass both tests or they must change with it.
inline constexpr std::array<HalfWord, 6> kHalfWords{{
    {"am", HalfOfDay::Am},
    {"pm", HalfOfDay::Pm},
    {"a", HalfOfDay::Am},
    {"p", HalfOfDay::Pm},
    {"a.m.", HalfOfDay::Am},
    {"p.m.", HalfOfDay::Pm},
}};

// What follows a time's numbers: nothing, or blanks and a half of the day
// in any case; none for anything else.
constexpr std::optional<HalfOfDay> HalfOfDayOf(std::string_view rest) {
    rest = TrimBlanks(rest);
    if (rest.empty()) {
        return HalfOfDay::None;
    }
    for (const HalfWord &row : kHalfWords) {
        if (SameLetters(rest, row.word)) {
            return row.half;
        }
    }
    return std::nullopt;
}

constexpr NotATime WrongShape(std::string_view reason) {
    return NotATime{.reason = reason, .rightShape = false};
}

constexpr NotATime OutOfRange(std::string_view reason) {
    return NotATime{.reason = reason, .rightShape = true};
}

// 17:30:15 gives 61,200 + 1,800 + 15 = 63,015.
constexpr TimeOfDay At(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
    return TimeOfDay{hours * 3600 + minutes * 60 + seconds}; // [0, 86400]
}

// The numbers of a time of the right shape, checked against their clock.
constexpr TimeCheck Checked(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                            HalfOfDay half) {
    if (half == HalfOfDay::None) {
        // 24 passes here and is judged after the minutes and seconds, so that "24:60" is told of
        // its minutes and "24:30" of the end of the day.
        if (hours > 24) {
            return OutOfRange(kHourPast23Reason);
        }
    } else if (hours > 12) {
        return OutOfRange(kTwelveHourPast12Reason);
    } else if (hours == 0) {
        return OutOfRange(kTwelveHourFrom1Reason);
    }
    if (minutes > 59) {
        return OutOfRange(kMinutesPast59Reason);
    }
    if (seconds > 59) {
        return OutOfRange(kSecondsPast59Reason);
    }
    if (half == HalfOfDay::None) {
        if (hours == 24) {
            return minutes == 0 && seconds == 0 ? TimeCheck{kEndOfDay}
                                                : OutOfRange(kPastEndOfDayReason);
        }
        return At(hours, minutes, seconds);
    }
    // 12 am is midnight, 12 pm noon.
    const std::int32_t hours24 = hours % 12 + (half == HalfOfDay::Pm ? 12 : 0); // [0, 23]
    // 12:30 am comes here as 0:30, 12:30 pm as 12:30 and 9 pm as 21:00.
    return At(hours24, minutes, seconds);
}

// "HHMM", four digits alone.
constexpr TimeCheck FourDigits(std::string_view text) {
    const std::int32_t hours = ValueOf(text.substr(0, 2));
    const std::int32_t minutes = ValueOf(text.substr(2, 2));
    // Tested before the hour's range, which would otherwise refuse "2400" without naming the way
    // to write it. "2460" is not caught here and gets the hour's reason.
    if (hours == 24 && minutes == 0) {
        return OutOfRange(kFourDigits2400Reason);
    }
    if (hours > 23) {
        return OutOfRange(kHourPast23Reason);
    }
    if (minutes > 59) {
        return OutOfRange(kMinutesPast59Reason);
    }
    return At(hours, minutes, 0);
}

// A number of exactly two digits after a colon, at text[i]; none when it
// has another count, with the reason.
struct TwoDigits {
    std::optional<std::int32_t> value;
    std::string_view reason;
};

// "9:300" has a run of three digits and is refused, rather than read as 9:30 with a 0 left over.
constexpr TwoDigits TwoDigitsAt(std::string_view text, std::size_t i, std::string_view reason) {
    const std::size_t count = DigitsFrom(text, i);
    if (count == 2) {
        return {.value = ValueOf(text.substr(i, 2)), .reason = {}};
    }
    // "9:ab" is no time at all; "9:" and "9:5" are one with a short part.
    const bool somethingElse = count == 0 && i < text.size();
    return {.value = std::nullopt, .reason = somethingElse ? kNotATimeReason : reason};
}

} // namespace

bool IsHalfOfDayWord(std::string_view word) {
    // Every field of a row is asked; most begin with a digit.
    if (word.empty() || word.size() > 4 ||
        (ToLower(word.front()) != 'a' && ToLower(word.front()) != 'p')) {
        return false;
    }
    for (const HalfWord &row : kHalfWords) {
        if (SameLetters(word, row.word)) {
            return true;
        }
    }
    return false;
}

TimeCheck ReadTimeOfDay(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t hourDigits = DigitsFrom(text, 0);
    if (hourDigits == 0) {
        return WrongShape(kNotATimeReason);
    }
    std::size_t i = hourDigits;
    if (i == text.size() || text[i] != ':') {
        // Only digits standing alone are HHMM; "0930pm" goes on and is refused below for its hour.
        if (hourDigits == 4 && i == text.size()) {
            return FourDigits(text);
        }
        const std::optional<HalfOfDay> half = HalfOfDayOf(text.substr(i));
        if (!half || hourDigits > 4) {
            return WrongShape(kNotATimeReason);
        }
        if (hourDigits > 2) {
            // "930" is not a time at all, while "930pm" is plainly a 12-hour time with too many
            // digits in its hour.
            return WrongShape(*half == HalfOfDay::None ? kNotATimeReason : kHourDigitsReason);
        }
        // One or two digits alone, as "9", could be morning or evening.
        if (*half == HalfOfDay::None) {
            return WrongShape(kNoHalfOfDayReason);
        }
        return Checked(ValueOf(text.substr(0, hourDigits)), 0, 0, *half);
    }
    if (hourDigits > 2) {
        return WrongShape(kHourDigitsReason);
    }
    const TwoDigits minutes = TwoDigitsAt(text, i + 1, kMinutesTwoDigitsReason);
    if (!minutes.value) {
        return WrongShape(minutes.reason);
    }
    // Past the colon and its two digits: in "9:30 pm" `i` goes from 1 to 4, leaving " pm". Both
    // digits were found, so `i` is at most the text's size and the `substr` below stays in range.
    i += 3;
    std::int32_t seconds = 0;
    if (i < text.size() && text[i] == ':') {
        const TwoDigits read = TwoDigitsAt(text, i + 1, kSecondsTwoDigitsReason);
        if (!read.value) {
            return WrongShape(read.reason);
        }
        seconds = *read.value;
        i += 3;
        // Caught here for its own reason; left to `HalfOfDayOf`, ".5" would only be called not a
        // time.
        if (i < text.size() && text[i] == '.') {
            return WrongShape(kWholeSecondsReason);
        }
    }
    // An empty rest is good here, unlike after an hour alone: with its minutes given, "9:30" is a
    // 24-hour time.
    const std::optional<HalfOfDay> half = HalfOfDayOf(text.substr(i));
    if (!half) {
        return WrongShape(kNotATimeReason);
    }
    return Checked(ValueOf(text.substr(0, hourDigits)), *minutes.value, seconds, *half);
}

} // namespace hourvane
