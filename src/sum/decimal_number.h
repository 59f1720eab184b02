#pragma once

#include "shared/ascii.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hourvane {

// An unsigned decimal number read where it stands in a line, its digits
// turned into exact integers in the same pass: digits, at most one period,
// digits ("1", "1.", "1.5", ".5"; a lone period has no digit).
struct DecimalNumber {
    // The whole part, held at kWholeCeiling once it gets there: any whole
    // number that large is beyond the limit in seconds already.
    std::int64_t whole = 0;
    // The fraction's first seven places in units of 10^-7, rounded down: six
    // places for the microseconds, one for their rounding.
    std::int64_t firstPlaces = 0;
    // Every fraction digit, for the rare fraction longer than seven places.
    std::string_view fraction;
    std::size_t end = 0; // the index after the number
    bool hasDigit = false;
    bool hasPeriod = false;
};

inline constexpr std::size_t kRoundingPlaces = 7;
inline constexpr std::int64_t kWholeCeiling = 10'000'000'000'000; // 10^13

// What pads a fraction of fewer places to seven.
inline constexpr std::array<std::int64_t, kRoundingPlaces + 1> kPowersOfTen = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

// The number at text[i], which may be none (hasDigit false).
constexpr DecimalNumber ScanNumber(std::string_view text, std::size_t i) {
    DecimalNumber number;
    const std::size_t start = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const std::int64_t next = number.whole * 10 + (text[i] - '0'); // below 10^14 + 10
        number.whole = next < kWholeCeiling ? next : kWholeCeiling;
    }
    number.hasDigit = i > start;
    if (i < text.size() && text[i] == '.') {
        number.hasPeriod = true;
        const std::size_t fractionStart = ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            if (i - fractionStart < kRoundingPlaces) {
                number.firstPlaces = number.firstPlaces * 10 + (text[i] - '0'); // [0, 10^7)
            }
        }
        const std::size_t places = i - fractionStart;
        number.fraction = text.substr(fractionStart, places);
        number.hasDigit = number.hasDigit || places > 0;
        if (places < kRoundingPlaces) {
            number.firstPlaces *= kPowersOfTen[kRoundingPlaces - places];
        }
    }
    number.end = i;
    return number;
}

static_assert(ScanNumber("1.5h", 0).whole == 1 && ScanNumber("1.5h", 0).firstPlaces == 5'000'000);
static_assert(ScanNumber(".123456789", 0).firstPlaces == 1'234'567);
static_assert(ScanNumber("00099999999999999", 0).whole == kWholeCeiling);
static_assert(!ScanNumber(".", 0).hasDigit && ScanNumber(".", 0).hasPeriod);
static_assert(ScanNumber("12:30", 0).end == 2 && ScanNumber("5.", 0).hasDigit);

} // namespace hourvane
