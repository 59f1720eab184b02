#include "timesheet/common_row.h"

#include "shared/ascii.h"
#include "sum/list_text.h"
#include "sum/sum_limits.h"
#include "timesheet/row_worked.h"
#include "timesheet/sheet_duration.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace hourvane {
namespace {

// Whether a field ends at text[i]: at a blank, at the note's '#', or at the
// end of the line.
constexpr bool FieldEndsAt(std::string_view text, std::size_t i) {
    return i == text.size() || IsBlank(text[i]) || text[i] == '#';
}

constexpr std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return i;
}

// Printable ASCII or a tab: what the general path reads as a plain line.
constexpr bool IsPlainCharacter(char c) {
    return (c >= ' ' && c <= '~') || c == '\t';
}

// At most `most` digits and their value; a digit may follow, which every
// caller then refuses as the wrong character after its number.
struct Digits {
    std::int32_t value = 0;
    std::size_t count = 0;
};

constexpr std::size_t kMostDigits = 6;

constexpr Digits DigitsAt(std::string_view text, std::size_t &i, std::size_t most) {
    Digits digits;
    while (i < text.size() && IsDigit(text[i]) && digits.count < most) {
        digits.value = digits.value * 10 + (text[i] - '0'); // [0, 999999]
        ++digits.count;
        ++i;
    }
    return digits;
}

// "am", "pm", "a" or "p" in any case, moved past: whether it is pm. None
// for anything else ("a.m." and a half of the day apart from its time are
// the general path's).
constexpr std::optional<bool> HalfOfDayAt(std::string_view text, std::size_t &i) {
    if (i == text.size()) {
        return std::nullopt;
    }
    const char half = ToLower(text[i]);
    if (half != 'a' && half != 'p') {
        return std::nullopt;
    }
    ++i;
    if (i < text.size() && ToLower(text[i]) == 'm') {
        ++i;
    }
    return half == 'p';
}

constexpr TimeOfDay At(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
    return TimeOfDay{hours * 3600 + minutes * 60 + seconds}; // [0, 86399]
}

// The digit at text[i], or 10 and more for any other character.
constexpr unsigned DigitAt(std::string_view text, std::size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
}

// "HH:MM" from 00:00 to 23:59 ending its field, written into `time` and
// moved past: most times of most sheets, read at their places, without
// TimeAt's loops. False for everything else, which TimeAt reads.
constexpr bool HourAndMinutesAt(std::string_view text, std::size_t &i, bool hyphenEnds,
                                TimeOfDay &time) {
    const std::size_t end = i + 5;
    if (end > text.size() || text[i + 2] != ':' ||
        !(FieldEndsAt(text, end) || (hyphenEnds && text[end] == '-'))) {
        return false;
    }
    const unsigned hours = DigitAt(text, i) * 10 + DigitAt(text, i + 1);       // [0, 99] for digits
    const unsigned minutes = DigitAt(text, i + 3) * 10 + DigitAt(text, i + 4); // [0, 99] for digits
    if (DigitAt(text, i) > 2 || DigitAt(text, i + 1) > 9 || DigitAt(text, i + 3) > 5 ||
        DigitAt(text, i + 4) > 9 || hours > 23) {
        return false;
    }
    time = At(static_cast<std::int32_t>(hours), static_cast<std::int32_t>(minutes), 0);
    i = end;
    return true;
}

// A time of day at text[i] in the common forms, moved past, as
// ReadTimeOfDay reads it: "9:00", "17:30:15", "24:00", "9am", "9:30 pm"
// without its blank, "0930", written into `time`. False for any other form
// and any number out of its range. The time ends where its field does, or
// at a hyphen where `hyphenEnds` ("9:00-17:30"). Written where it is kept,
// as the date is.
constexpr bool TimeAt(std::string_view text, std::size_t &i, bool hyphenEnds, TimeOfDay &time) {
    const auto ends = [&] { return FieldEndsAt(text, i) || (hyphenEnds && text[i] == '-'); };
    if (HourAndMinutesAt(text, i, hyphenEnds, time)) {
        return true;
    }
    const Digits hours = DigitsAt(text, i, 4);
    if (hours.count == 4) {
        const std::int32_t hh = hours.value / 100; // [0, 99]
        const std::int32_t mm = hours.value % 100; // [0, 99]
        time = At(hh, mm, 0);
        return ends() && hh <= 23 && mm <= 59;
    }
    if (hours.count == 0 || hours.count > 2) {
        return false;
    }
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    if (i < text.size() && text[i] == ':') {
        ++i;
        const Digits mm = DigitsAt(text, i, 2);
        if (mm.count != 2) {
            return false;
        }
        minutes = mm.value;
        if (i < text.size() && text[i] == ':') {
            ++i;
            const Digits ss = DigitsAt(text, i, 2);
            if (ss.count != 2) {
                return false;
            }
            seconds = ss.value;
        }
        if (minutes > 59 || seconds > 59) {
            return false;
        }
        if (ends()) {
            time = hours.value <= 23 ? At(hours.value, minutes, seconds) : kEndOfDay;
            return hours.value <= 23 || (hours.value == 24 && minutes == 0 && seconds == 0);
        }
    }
    const std::optional<bool> pm = HalfOfDayAt(text, i);
    if (!pm || !ends() || hours.value < 1 || hours.value > 12) {
        return false;
    }
    // 12 am is midnight, 12 pm noon.
    time = At(hours.value % 12 + (*pm ? 12 : 0), minutes, seconds); // hours [0, 23]
    return true;
}

// "YYYY-MM-DD" or "YYYY/MM/DD" ending at a blank, as most dates are typed
// and every saved one is written, read at its places and moved past; false
// for everything else, which DateAt's loops read.
constexpr bool FullDateAt(std::string_view text, std::size_t &i, std::optional<Date> &date) {
    const std::size_t end = i + 10;
    if (end >= text.size() || !IsBlank(text[end]) || (text[i + 4] != '-' && text[i + 4] != '/') ||
        text[i + 7] != text[i + 4]) {
        return false;
    }
    for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (DigitAt(text, i + at) > 9) {
            return false;
        }
    }
    const auto number = [&](std::size_t at, std::size_t count) {
        unsigned value = 0;
        for (std::size_t k = 0; k < count; ++k) {
            value = value * 10 + DigitAt(text, i + at + k); // [0, 9999]
        }
        return static_cast<std::int16_t>(value);
    };
    date = Date::Of({.year = number(0, 4), .month = number(5, 2), .day = number(8, 2)});
    if (!date) {
        return false;
    }
    i = end;
    return true;
}

// A date at text[i] written "YYYY-MM-DD", "YYYY-M-D" or with slashes, its
// field ending at a blank, moved past; false when the field is of another
// form or the date does not exist. Such a field is never two times either:
// TimeAt reads no more than one hyphen and no slash. The date is written
// where it is kept: built apart and copied, its small fields stored one by
// one and loaded together, it took a tenth of a row's reading.
constexpr bool DateAt(std::string_view text, std::size_t &i, std::optional<Date> &date) {
    if (FullDateAt(text, i, date)) {
        return true;
    }
    std::size_t j = i;
    const Digits year = DigitsAt(text, j, 4);
    if (year.count != 4 || j == text.size() || (text[j] != '-' && text[j] != '/')) {
        return false;
    }
    const char separator = text[j++];
    const Digits month = DigitsAt(text, j, 2);
    if (month.count == 0 || j == text.size() || text[j] != separator) {
        return false;
    }
    ++j;
    const Digits day = DigitsAt(text, j, 2);
    if (day.count == 0 || j == text.size() || !IsBlank(text[j])) {
        return false;
    }
    date = Date::Of({.year = static_cast<std::int16_t>(year.value),
                     .month = month.value,
                     .day = static_cast<std::int16_t>(day.value)});
    if (!date) {
        return false;
    }
    i = j;
    return true;
}

// In and out from text[i] into the row: "9:00-17:30", "9:00 17:30" or
// "9:00 - 17:30".
constexpr bool TimesAt(std::string_view text, std::size_t &i, SheetRow &row) {
    if (!TimeAt(text, i, true, row.in) || row.in.isEndOfDay()) {
        return false;
    }
    if (i < text.size() && text[i] == '-') {
        ++i;
    } else {
        i = SkipBlanks(text, i);
        if (i < text.size() && text[i] == '-') {
            ++i;
            if (!FieldEndsAt(text, i)) {
                return false; // "9:00 -17:30"
            }
            i = SkipBlanks(text, i);
        }
    }
    return TimeAt(text, i, false, row.out);
}

// Whether a note holds U+FFFD, which the general path refuses a line for.
// Most notes are ASCII: their bytes are or-ed together without a branch,
// which the compiler does many at a time, and searched only when one is
// not.
constexpr bool HoldsNotText(std::string_view note) {
    unsigned bytes = 0;
    for (const char c : note) {
        bytes |= static_cast<unsigned char>(c);
    }
    return bytes >= 0x80 && note.find(kNotTextMark) != std::string_view::npos;
}

// A term of a break, a number and its unit's letter: "30m", "1.5h",
// ".25h", written into `term` and moved past. Its microseconds are exact,
// so they are the Time Sum's, which rounds only what is not.
struct Term {
    std::int64_t microseconds = 0;
    char unit = 'h';
};

constexpr bool TermAt(std::string_view text, std::size_t &i, Term &term) {
    const Digits whole = DigitsAt(text, i, kMostDigits);
    Digits fraction;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = DigitsAt(text, i, 2);
        if (fraction.count == 0) {
            return false;
        }
    }
    if ((whole.count == 0 && fraction.count == 0) || i == text.size() ||
        (text[i] != 'h' && text[i] != 'm')) {
        return false;
    }
    const char unit = text[i++];
    const std::int64_t perUnit = unit == 'h' ? kMicrosecondsPerHour : kMicrosecondsPerMinute;
    static_assert(kMicrosecondsPerMinute % 100 == 0, "hundredths of a unit are whole microseconds");
    const std::int64_t hundredths =
        whole.value * 100 +
        (fraction.count == 1 ? fraction.value * 10 : fraction.value);        // [0, 10^8)
    term = Term{.microseconds = hundredths * (perUnit / 100), .unit = unit}; // below 10^6 h
    return true;
}

// ReadPlainBreak's reading, written into `microseconds`: a std::optional
// returned from here was stored a byte and a word at a time and loaded
// whole, which stalled the read of every break by a tenth of a row.
constexpr bool PlainBreakInto(std::string_view text, std::int64_t &microseconds) {
    std::size_t i = 0;
    const Digits hours = DigitsAt(text, i, 2);
    if (hours.count != 0 && i < text.size() && text[i] == ':') {
        ++i;
        const Digits minutes = DigitsAt(text, i, 2);
        // Minutes past 59 are the Time Sum's too: "1:75" is 2:15.
        microseconds = hours.value * kMicrosecondsPerHour +
                       minutes.value * kMicrosecondsPerMinute; // [0, 99:99]
        return minutes.count == 2 && i == text.size();
    }
    i = 0;
    Term first;
    if (!TermAt(text, i, first)) {
        return false;
    }
    microseconds = first.microseconds;
    if (i == text.size()) {
        return true;
    }
    if (first.unit != 'h') {
        return false;
    }
    i = SkipBlanks(text, i);
    Term second;
    if (!TermAt(text, i, second) || second.unit != 'm' || i != text.size()) {
        return false;
    }
    // Far below the Time Sum's 10^9 hours, which it would refuse.
    microseconds += second.microseconds; // below 2 * 10^6 h
    return true;
}

// The break's microseconds, `text` trimmed and not empty, written as the
// date is; false where the general reader refuses it.
bool BreakAt(std::string_view text, std::optional<std::int64_t> &breakTime) {
    if (std::int64_t plain = 0; PlainBreakInto(text, plain)) {
        breakTime = plain;
        return true;
    }
    const DurationCheck read = ReadUnsignedDuration(text);
    const auto *microseconds = std::get_if<std::int64_t>(&read);
    if (microseconds == nullptr) {
        return false;
    }
    breakTime = *microseconds;
    return true;
}

} // namespace

std::optional<std::int64_t> ReadPlainBreak(std::string_view text) {
    std::int64_t microseconds = 0;
    return PlainBreakInto(text, microseconds) ? std::optional(microseconds) : std::nullopt;
}

bool ReadCommonRow(std::string_view line, SheetRow &row) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    std::size_t i = SkipBlanks(line, 0);
    if (DateAt(line, i, row.date)) {
        i = SkipBlanks(line, i);
    }
    if (!TimesAt(line, i, row)) {
        return false;
    }
    // The break runs to the note. A letter first may be a half of the day
    // that the general path joins to the out time ("5:00 pm").
    const std::size_t breakStart = SkipBlanks(line, i);
    i = breakStart;
    while (i < line.size() && line[i] != '#') {
        if (!IsPlainCharacter(line[i])) {
            return false;
        }
        ++i;
    }
    if (i < line.size() && HoldsNotText(line.substr(i + 1))) {
        return false;
    }
    if (const std::string_view breakText = TrimBlanks(line.substr(breakStart, i - breakStart));
        !breakText.empty()) {
        if (IsLetter(breakText.front())) {
            return false;
        }
        if (!BreakAt(breakText, row.breakMicroseconds)) {
            return false;
        }
    }
    return !SetWorkedTime(row).has_value();
}

} // namespace hourvane
