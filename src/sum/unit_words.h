#pragma once

#include "sum/sum_units.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hourvane {

// A word of ASCII letters, at most eight, as one number in lower case:
// equal words in any case give equal numbers, and words of different
// lengths differ, since no letter is a zero byte.
constexpr std::uint64_t PackLowerCase(std::string_view word) {
    std::uint64_t packed = 0;
    for (const char c : word) {
        packed = packed << 8 | static_cast<unsigned char>(c | 0x20);
    }
    return packed;
}

namespace unit_words_detail {

// A word of kSumUnits packed, and the unit it names.
struct PackedWord {
    std::uint64_t packed = 0;
    SumUnit unit = SumUnit::Seconds;
};

inline constexpr std::size_t kWordCount = [] {
    std::size_t count = 0;
    for (const SumUnitRow &row : kSumUnits) {
        ForEachWord(row.words, [&](std::string_view) { ++count; });
    }
    return count;
}();

inline constexpr std::size_t kLongestWord = [] {
    std::size_t longest = 0;
    for (const SumUnitRow &row : kSumUnits) {
        ForEachWord(row.words,
                    [&](std::string_view word) { longest = std::max(longest, word.size()); });
    }
    return longest;
}();
// A packed word holds eight letters.
static_assert(kLongestWord <= sizeof(std::uint64_t));

// Every word as one number, in increasing order.
inline constexpr std::array<PackedWord, kWordCount> kSortedWords = [] {
    std::array<PackedWord, kWordCount> packed{};
    std::size_t next = 0;
    for (const SumUnitRow &row : kSumUnits) {
        ForEachWord(row.words, [&](std::string_view word) {
            packed[next++] = {PackLowerCase(word), row.unit};
        });
    }
    std::ranges::sort(packed, {}, &PackedWord::packed);
    return packed;
}();

// A binary search of kSortedWords[lo, hi) unrolled at compile time, so that
// each step compares with a constant, as the branches of a switch would: a
// loop through the array in memory made reading a line some 6% slower.
template <std::size_t lo, std::size_t hi>
constexpr std::optional<SumUnit> SearchWords(std::uint64_t packed) {
    if constexpr (lo == hi) {
        return std::nullopt;
    } else {
        constexpr PackedWord middle = kSortedWords[(lo + hi) / 2];
        if (packed < middle.packed) {
            return SearchWords<lo, (lo + hi) / 2>(packed);
        }
        if (packed > middle.packed) {
            return SearchWords<(lo + hi) / 2 + 1, hi>(packed);
        }
        return middle.unit;
    }
}

} // namespace unit_words_detail

// The unit a word of letters names, in any case; none for any other word.
constexpr std::optional<SumUnit> UnitOfWord(std::string_view word) {
    // No word is longer; past eight letters, one would lose its first in the
    // packing.
    if (word.size() > unit_words_detail::kLongestWord) {
        return std::nullopt;
    }
    return unit_words_detail::SearchWords<0, unit_words_detail::kWordCount>(PackLowerCase(word));
}

namespace unit_words_detail {

constexpr bool EveryWordNamesItsUnit() {
    bool hold = true;
    for (const SumUnitRow &row : kSumUnits) {
        ForEachWord(row.words,
                    [&](std::string_view word) { hold = hold && UnitOfWord(word) == row.unit; });
    }
    return hold;
}
static_assert(EveryWordNamesItsUnit());

} // namespace unit_words_detail

static_assert(UnitOfWord("HoUrS") == SumUnit::Hours && UnitOfWord("D") == SumUnit::Days);
static_assert(UnitOfWord("min") == SumUnit::Minutes && UnitOfWord("Seconds") == SumUnit::Seconds);
static_assert(!UnitOfWord("hx") && !UnitOfWord("e") && !UnitOfWord("secondss") && !UnitOfWord(""));

} // namespace hourvane
