#pragma once

#include "sum/decimal_number.h"
#include "sum/sum_limits.h"
#include "sum/sum_units.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace hourvane {

// Each unit once, or the clock's three parts: at most one term a unit.
inline constexpr std::size_t kMostTerms = kSumUnits.size();

// The exact value of a line's terms, each a number times the seconds of its
// unit (kSumUnits), added up as the reader finds them and rounded
// once at the end. No floating point: whole seconds and the fractions' first
// seven places are added as integers, and what the further places of all
// fractions carry into the seventh comes from their column sum, so digits of
// any number and length count exactly. Defined here so that the reader's
// loop keeps it in registers.
class EntryValue {
public:
    // Adds one term; a line has at most kMostTerms of them.
    constexpr void add(const DecimalNumber &number, std::int64_t unitSeconds) {
        // Each unit at most once: no overflow before the check (see below).
        wholeSeconds_ += number.whole * unitSeconds;
        placesOfSeven_ += number.firstPlaces * unitSeconds; // below kSecondsOfAllUnits * 10^7
        if (number.fraction.size() > kRoundingPlaces) {
            const std::string_view fraction = Significant(number.fraction);
            if (fraction.size() > kRoundingPlaces && longCount_ < kMostTerms) {
                longFractions_[longCount_] = {fraction.data(), fraction.size(), unitSeconds};
                ++longCount_;
            }
        }
    }

    // The magnitude of the sum in microseconds, rounded to a whole number with
    // an exact half going up (the reader applies the sign afterwards, so
    // halves go away from zero); none when it reaches 10^9 hours.
    constexpr std::optional<std::int64_t> roundedMagnitude() const {
        if (wholeSeconds_ >= kSumLimitSeconds) {
            return std::nullopt;
        }
        const std::int64_t placesOfSeven = placesOfSeven_ + CarryFromLongFractions();
        // floor(x) + 5 over 10 rounds x / 10 half up, whatever x's fraction.
        const std::int64_t magnitude =
            wholeSeconds_ * kMicrosecondsPerSecond + (placesOfSeven + 5) / 10;
        if (magnitude >= kSumLimitMicroseconds) {
            return std::nullopt;
        }
        return magnitude;
    }

private:
    // The ceiling times every unit's seconds still fits, and so does the
    // seventh places' sum.
    static_assert(kSumLimitSeconds <= kWholeCeiling);
    static_assert(kSecondsOfAllUnits <= std::numeric_limits<std::int64_t>::max() / kWholeCeiling);
    static_assert(kSecondsOfAllUnits <=
                  std::numeric_limits<std::int64_t>::max() / kPowersOfTen[kRoundingPlaces]);

    // The fraction without the trailing zeros, which change nothing.
    static constexpr std::string_view Significant(std::string_view fraction) {
        while (!fraction.empty() && fraction.back() == '0') {
            fraction.remove_suffix(1);
        }
        return fraction;
    }

    // What the places from the eighth on carry into the seventh once each is
    // multiplied by its unit and all are added: the column sum of written
    // addition, from the last place up.
    constexpr std::int64_t CarryFromLongFractions() const {
        std::size_t longest = 0;
        for (std::size_t i = 0; i < longCount_; ++i) {
            longest = std::max(longest, longFractions_[i].length);
        }
        std::int64_t carry = 0; // [0, kSecondsOfAllUnits)
        for (std::size_t place = longest; place > kRoundingPlaces; --place) {
            std::int64_t column = carry;
            for (std::size_t i = 0; i < longCount_; ++i) {
                const LongFraction &fraction = longFractions_[i];
                if (place <= fraction.length) {
                    column += fraction.unitSeconds * (fraction.digits[place - 1] - '0');
                }
            }
            carry = column / 10;
        }
        return carry;
    }

    // A fraction longer than seven places, without its trailing zeros, and
    // its unit.
    struct LongFraction {
        const char *digits;
        std::size_t length;
        std::int64_t unitSeconds;
    };

    // The two sums are kept apart: side by side, GCC adds them as one vector
    // through memory, and reading it back stalls each term.
    std::int64_t wholeSeconds_ = 0; // at most kWholeCeiling * kSecondsOfAllUnits
    std::size_t longCount_ = 0;
    std::int64_t placesOfSeven_ = 0; // the first seven fraction places, in 10^-7 s
    // Left uninitialised on purpose: only the first longCount_ are ever set
    // and read, and zeroing them all took a third of a short line's reading.
    std::array<LongFraction, kMostTerms> longFractions_;
};

} // namespace hourvane
