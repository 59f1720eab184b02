#pragma once

#include "sum/invisible_characters.h"
#include "sum/sum_units.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace hourvane {

// Why a line of the Time Sum is not counted: one short line each, naming
// what is wrong and, where there is one, the way to write it instead. The
// window shows them as a mark's tooltip, the command line after FILE:LINE:.

// Bytes of the line's file that are no text, which the reader of a list's
// file (list_text.h) gave as U+FFFD.
inline constexpr std::string_view kNotTextReason = "not UTF-8 text";
inline constexpr std::string_view kCommaReason = "comma: use a period as the decimal point";
// A comma between groups of three digits, as in "1,000h", which the reader
// would take for a decimal comma if it took one.
inline constexpr std::string_view kThousandsCommaReason =
    "comma not read: write numbers without thousands separators, as 1000h or 1.5h";
// "Monday 8:15", a day or a name pasted with its duration.
inline constexpr std::string_view kWordBeforeReason =
    "word before the duration: write it after, as a note with #";
// "1:30:00 PM", "9:15 am": a clock's reading, which says when and not how long.
inline constexpr std::string_view kTimeOfDayReason = "a time of day, not a duration";
inline constexpr std::string_view kNoUnitReason = "no unit: add h, m or s, or write h:mm";
inline constexpr std::string_view kNumberWithoutUnitReason =
    "number without a unit: add d, h, m or s";
inline constexpr std::string_view kUnknownUnitReason = "unknown unit: use d, h, m or s";
// A unit twice: each unit's row in sum_units.h holds its text.
inline constexpr std::string_view kDaysTwiceReason = RowOf(SumUnit::Days).twiceReason;
inline constexpr std::string_view kHoursTwiceReason = RowOf(SumUnit::Hours).twiceReason;
inline constexpr std::string_view kMinutesTwiceReason = RowOf(SumUnit::Minutes).twiceReason;
inline constexpr std::string_view kSecondsTwiceReason = RowOf(SumUnit::Seconds).twiceReason;
inline constexpr std::string_view kUnitWithoutNumberReason = "unit without a number";
inline constexpr std::string_view kUnknownWordReason =
    "unknown word: write numbers with d, h, m or s";
inline constexpr std::string_view kNoNumberReason = "no number after the sign";
inline constexpr std::string_view kSignInsideReason = "sign inside: + or - only at the start";
inline constexpr std::string_view kLonePeriodReason = "period without digits";
inline constexpr std::string_view kTwoPeriodsReason = "two decimal points in one number";
inline constexpr std::string_view kExponentReason = "exponent: write the number out in full";
inline constexpr std::string_view kTooManyColonsReason = "too many colons: write h:mm or h:mm:ss";
// The two that advise a clock form, while colon times are read as m:ss.
inline constexpr std::string_view kNoUnitMinutesSecondsReason =
    "no unit: add h, m or s, or write m:ss";
inline constexpr std::string_view kTooManyColonsMinutesSecondsReason =
    "too many colons: write m:ss or h:mm:ss";
inline constexpr std::string_view kEmptyClockPartReason = "empty part in h:mm:ss";
inline constexpr std::string_view kClockFractionReason =
    "fraction before a colon: only the last part of h:mm:ss may have one";
inline constexpr std::string_view kClockBlankReason = "blank inside h:mm:ss";
inline constexpr std::string_view kClockUnitReason = "unit with h:mm:ss: write one or the other";
// U+00A0 in UTF-8, which text pasted from web pages often holds where a
// space was meant.
inline constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
inline constexpr std::string_view kNoBreakSpaceReason = "no-break space: use a plain space";
inline constexpr std::string_view kUnexpectedCharacterReason = "unexpected character";
inline constexpr std::string_view kTooLargeReason = "too large: 10^9 hours or more";

// An invisible character (invisible_characters.h), named by its code, as
// "an invisible character (U+FEFF)": one text for each such character, made
// once, so that a reason stays a constant of the whole run.
namespace not_counted_detail {

inline constexpr std::string_view kInvisibleStart = "an invisible character (U+";
inline constexpr std::string_view kInvisibleEnd = ")";
inline constexpr std::size_t kInvisibleReasonSize =
    kInvisibleStart.size() + 4 + kInvisibleEnd.size();

constexpr std::size_t InvisibleCount() {
    std::size_t count = 0;
    for (const CharacterRange &range : kInvisibleRanges) {
        count += range.last - range.first + 1;
    }
    return count;
}

using InvisibleReasonText = std::array<char, kInvisibleReasonSize>;

constexpr InvisibleReasonText InvisibleReasonOf(char32_t c) {
    InvisibleReasonText text{};
    std::size_t i = 0;
    for (const char letter : kInvisibleStart) {
        text[i++] = letter;
    }
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) {
        text[i++] = kHexDigits[(c >> shift) & 0xF];
    }
    for (const char letter : kInvisibleEnd) {
        text[i++] = letter;
    }
    return text;
}

inline constexpr auto kInvisibleReasons = [] {
    std::array<InvisibleReasonText, InvisibleCount()> texts{};
    std::size_t i = 0;
    for (const CharacterRange &range : kInvisibleRanges) {
        for (char32_t c = range.first; c <= range.last; ++c) {
            texts[i++] = InvisibleReasonOf(c);
        }
    }
    return texts;
}();

} // namespace not_counted_detail

// The reason for an invisible character; for any other, kUnexpectedCharacterReason.
constexpr std::string_view InvisibleCharacterReason(char32_t c) {
    std::size_t index = 0;
    for (const CharacterRange &range : kInvisibleRanges) {
        if (c >= range.first && c <= range.last) {
            const auto &text = not_counted_detail::kInvisibleReasons[index + (c - range.first)];
            return {text.data(), text.size()};
        }
        index += range.last - range.first + 1;
    }
    return kUnexpectedCharacterReason;
}

static_assert(InvisibleCharacterReason(0x0000) == "an invisible character (U+0000)" &&
              InvisibleCharacterReason(0xFEFF) == "an invisible character (U+FEFF)" &&
              InvisibleCharacterReason(0x200D) == "an invisible character (U+200D)" &&
              InvisibleCharacterReason(U'x') == kUnexpectedCharacterReason);

} // namespace hourvane
