#include "sum/line_reading.h"

#include "shared/ascii.h"
#include "sum/decimal_number.h"
#include "sum/entry_value.h"
#include "sum/invisible_characters.h"
#include "sum/list_text.h"
#include "sum/not_counted_reasons.h"
#include "sum/sum_units.h"
#include "sum/unit_words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hourvane {
namespace {

// Why a line is not counted; none when its terms were read.
using WhyNotCounted = std::optional<std::string_view>;

constexpr std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return i;
}

// The letters from text[i] on.
constexpr std::string_view WordAt(std::string_view text, std::size_t i) {
    std::size_t end = i;
    while (end < text.size() && IsLetter(text[end])) {
        ++end;
    }
    return text.substr(i, end - i);
}

// Why a number cannot end where its digits end: a second period, or an
// exponent ("1e5", "2E-3").
constexpr WhyNotCounted RefusalAfterNumber(std::string_view text, std::size_t end) {
    if (end < text.size() && text[end] == '.') {
        return kTwoPeriodsReason;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t i = end + 1;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (i < text.size() && IsDigit(text[i])) {
            return kExponentReason;
        }
    }
    return std::nullopt;
}

// Why the character at text[i] cannot stand there, in either form.
constexpr std::string_view ReasonForCharacter(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c == '+' || c == '-') {
        return kSignInsideReason;
    }
    if (c == '.') {
        return kLonePeriodReason;
    }
    if (text.substr(i).starts_with(kNoBreakSpace)) {
        return kNoBreakSpaceReason;
    }
    return kUnexpectedCharacterReason;
}

// The same inside h:mm:ss, where blanks and units are wrong too.
constexpr std::string_view ReasonInsideClock(std::string_view text, std::size_t i) {
    if (IsBlank(text[i])) {
        return kClockBlankReason;
    }
    if (IsLetter(text[i])) {
        return kClockUnitReason;
    }
    return ReasonForCharacter(text, i);
}

// The seconds of each part of h:mm, m:ss and h:mm:ss: the units' own, so
// the reader's bound for each unit once holds here too.
constexpr std::array<std::int64_t, 2> kHoursMinutes = {RowOf(SumUnit::Hours).seconds,
                                                       RowOf(SumUnit::Minutes).seconds};
constexpr std::array<std::int64_t, 2> kMinutesSeconds = {RowOf(SumUnit::Minutes).seconds,
                                                         RowOf(SumUnit::Seconds).seconds};
constexpr std::array<std::int64_t, 3> kHoursMinutesSeconds = {RowOf(SumUnit::Hours).seconds,
                                                              RowOf(SumUnit::Minutes).seconds,
                                                              RowOf(SumUnit::Seconds).seconds};

// h:mm (or m:ss) or h:mm:ss by the number of colons: the parts before a
// colon are whole, the last part may have a fraction.
WhyNotCounted ReadClockForm(std::string_view text, ColonTimes colon, EntryValue &value) {
    std::size_t colons = 0;
    for (const char c : text) {
        colons += c == ':' ? 1 : 0;
    }
    const bool minutesSeconds = colon == ColonTimes::MinutesSeconds;
    if (colons > 2) {
        return minutesSeconds ? kTooManyColonsMinutesSecondsReason : kTooManyColonsReason;
    }
    const std::size_t parts = colons + 1;
    const std::array<std::int64_t, 2> &twoParts = minutesSeconds ? kMinutesSeconds : kHoursMinutes;
    std::size_t i = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        const DecimalNumber number = ScanNumber(text, i);
        if (!number.hasDigit) {
            if (!number.hasPeriod && (i == text.size() || text[i] == ':')) {
                return kEmptyClockPartReason;
            }
            return ReasonInsideClock(text, i);
        }
        if (const WhyNotCounted refusal = RefusalAfterNumber(text, number.end)) {
            return refusal;
        }
        i = number.end;
        const bool last = part + 1 == parts;
        if (last ? i != text.size() : text[i] != ':') {
            return ReasonInsideClock(text, i);
        }
        if (!last && number.hasPeriod) {
            return kClockFractionReason;
        }
        value.add(number, parts == 2 ? twoParts[part] : kHoursMinutesSeconds[part]);
        ++i; // past the colon, or past the end after the last part
    }
    return std::nullopt;
}

// Terms of a number and a unit, each unit at most once, or one plain number;
// `first` is the number at the start of the text.
WhyNotCounted ReadUnitForm(std::string_view text, const DecimalNumber &first, PlainNumbers plain,
                           ColonTimes colon, EntryValue &value) {
    std::array<bool, kSumUnits.size()> used{};
    std::size_t terms = 0;
    std::size_t i = 0;
    DecimalNumber number = first;
    while (true) {
        // The number stands at text[i], which is no blank; without a digit,
        // only a word may stand there, refused below.
        if (!number.hasDigit && !IsLetter(text[i])) {
            return ReasonForCharacter(text, i);
        }
        if (number.hasDigit) {
            if (const WhyNotCounted refusal = RefusalAfterNumber(text, number.end)) {
                return refusal;
            }
            i = SkipBlanks(text, number.end);
        }
        const std::string_view word = WordAt(text, i);
        if (word.empty()) {
            if (i == text.size() && terms == 0) {
                if (plain == PlainNumbers::NotCounted) {
                    return colon == ColonTimes::MinutesSeconds ? kNoUnitMinutesSecondsReason
                                                               : kNoUnitReason;
                }
                const SumUnit unit = plain == PlainNumbers::Hours     ? SumUnit::Hours
                                     : plain == PlainNumbers::Minutes ? SumUnit::Minutes
                                                                      : SumUnit::Seconds;
                value.add(number, RowOf(unit).seconds);
                return std::nullopt;
            }
            if (i == text.size() || IsDigit(text[i]) || text[i] == '.') {
                return kNumberWithoutUnitReason;
            }
            return ReasonForCharacter(text, i);
        }
        // The one call of the lookup, so that it is inlined: with a second
        // one, for the word without a number, it was not, and reading a line
        // took a fifth longer.
        const std::optional<SumUnit> unit = UnitOfWord(word);
        if (!number.hasDigit) {
            return unit ? kUnitWithoutNumberReason : kUnknownWordReason;
        }
        if (!unit) {
            return kUnknownUnitReason;
        }
        if (used[IndexOf(*unit)]) {
            return RowOf(*unit).twiceReason;
        }
        used[IndexOf(*unit)] = true; // so at most kMostTerms terms
        ++terms;
        value.add(number, RowOf(*unit).seconds);
        i = SkipBlanks(text, i + word.size());
        if (i == text.size()) {
            return std::nullopt;
        }
        number = ScanNumber(text, i);
    }
}

// Whether the comma at text[comma] stands between a group of one to three
// digits, not led by a zero ("0,500" is a decimal comma), and one of three.
constexpr bool IsThousandsComma(std::string_view text, std::size_t comma) {
    std::size_t start = comma;
    while (start > 0 && IsDigit(text[start - 1])) {
        --start;
    }
    const std::size_t before = comma - start;
    std::size_t after = comma + 1;
    while (after < text.size() && IsDigit(text[after])) {
        ++after;
    }
    return before >= 1 && before <= 3 && text[start] != '0' && after - comma - 1 == 3;
}

static_assert(IsThousandsComma("1,000h", 1) && IsThousandsComma("10,000s", 2) &&
              IsThousandsComma("1,000,000", 1) && !IsThousandsComma("1,5h", 1) &&
              !IsThousandsComma("0,500h", 1) && !IsThousandsComma("1,0000h", 1) &&
              !IsThousandsComma("1234,000", 4) && !IsThousandsComma(",000", 0));

// Whether a word in any case ends the text, after a digit, with blanks
// between them or none.
constexpr bool EndsWithWordAfterDigit(std::string_view text, std::string_view word) {
    if (text.size() <= word.size()) {
        return false;
    }
    const std::size_t start = text.size() - word.size();
    if (!SameLetters(text.substr(start), word)) {
        return false;
    }
    std::size_t i = start;
    while (i > 0 && IsBlank(text[i - 1])) {
        --i;
    }
    return i > 0 && IsDigit(text[i - 1]);
}

// "1:30:00 PM", "9:15 am", "7 p.m.": a time of day with its half of the day.
constexpr bool IsTimeOfDay(std::string_view text) {
    for (const std::string_view half : {"am", "pm", "a.m.", "p.m.", "a.m", "p.m"}) {
        if (EndsWithWordAfterDigit(text, half)) {
            return true;
        }
    }
    return false;
}

static_assert(IsTimeOfDay("1:30:00 PM") && IsTimeOfDay("9:15am") && IsTimeOfDay("7 p.m.") &&
              !IsTimeOfDay("pm") && !IsTimeOfDay("1:30 h pm") && !IsTimeOfDay("1 hour"));

// "Monday 8:15", "Total: 3h": a word that names no unit (the reader found
// `why` to be kUnknownWordReason at the start), then blanks, after a colon
// or not, and a number.
constexpr bool IsWordBeforeDuration(std::string_view text, std::string_view why) {
    if (why != kUnknownWordReason || text.empty() || !IsLetter(text.front())) {
        return false;
    }
    std::size_t i = WordAt(text, 0).size();
    if (i < text.size() && text[i] == ':') {
        ++i;
    }
    const std::size_t number = SkipBlanks(text, i);
    return number > i && number < text.size() && (IsDigit(text[number]) || text[number] == '.');
}

// The reason for a line as text pasted from elsewhere holds it, which comes
// before what the reader stumbled on (`why`): a character that shows as
// nothing, since nothing else in the line says what is wrong; a word before
// the duration; a time of day.
WhyNotCounted ReasonOfPastedText(std::string_view duration, std::string_view why) {
    if (const std::optional<char32_t> invisible = FirstInvisible(duration)) {
        return InvisibleCharacterReason(*invisible);
    }
    if (IsWordBeforeDuration(duration, why)) {
        return kWordBeforeReason;
    }
    if (IsTimeOfDay(duration)) {
        return kTimeOfDayReason;
    }
    return std::nullopt;
}

} // namespace

LineReading ReadSumLine(std::string_view line, PlainNumbers plain, ColonTimes colon) {
    // Before the note is cut off: what the file held there is unknown, a
    // '#' or a digit too.
    if (line.find(kNotTextMark) != std::string_view::npos) {
        return NotCounted{kNotTextReason};
    }
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::size_t note = line.find('#');
    const std::string_view text = TrimBlanks(line.substr(0, note));
    if (text.empty()) {
        return BlankLine{.note = note != std::string_view::npos};
    }
    bool negative = false;
    std::size_t i = 0;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        i = SkipBlanks(text, 1);
    }
    if (i == text.size()) {
        return NotCounted{kNoNumberReason};
    }
    const std::string_view duration = text.substr(i);
    // The form shows after the first number. A line is read once; only a
    // line not counted is looked at again, for the reasons that come first:
    // those of pasted text, then a comma anywhere, then the clock's, when a
    // colon stands anywhere.
    const DecimalNumber first = ScanNumber(duration, 0);
    const bool clock = first.end < duration.size() && duration[first.end] == ':';
    EntryValue value;
    WhyNotCounted why = clock ? ReadClockForm(duration, colon, value)
                              : ReadUnitForm(duration, first, plain, colon, value);
    if (why) {
        if (const WhyNotCounted pasted = ReasonOfPastedText(duration, *why)) {
            return NotCounted{*pasted};
        }
        if (const std::size_t comma = text.find(','); comma != std::string_view::npos) {
            return NotCounted{IsThousandsComma(text, comma) ? kThousandsCommaReason : kCommaReason};
        }
        if (!clock && duration.find(':') != std::string_view::npos) {
            EntryValue unused;
            why = ReadClockForm(duration, colon, unused);
        }
        return NotCounted{*why};
    }
    const std::optional<std::int64_t> magnitude = value.roundedMagnitude();
    if (!magnitude) {
        return NotCounted{kTooLargeReason};
    }
    return CountedEntry{negative ? -*magnitude : *magnitude};
}

} // namespace hourvane
