#pragma once

#include "sum/sum_units.h"

#include <string_view>

namespace hourvane {

// Why a line of the Time Sum is not counted: one short line each, naming
// what is wrong and, where there is one, the way to write it instead. The
// window shows them as a mark's tooltip, the command line after FILE:LINE:.

// Bytes of the line's file that are no text, which the reader of a list's
// file (list_text.h) gave as U+FFFD.
inline constexpr std::string_view kNotTextReason = "not UTF-8 text";
inline constexpr std::string_view kCommaReason = "comma: use a period as the decimal point";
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
inline constexpr std::string_view kNoBreakSpaceReason = "no-break space: use a plain space";
inline constexpr std::string_view kUnexpectedCharacterReason = "unexpected character";
inline constexpr std::string_view kTooLargeReason = "too large: 10^9 hours or more";

} // namespace hourvane
