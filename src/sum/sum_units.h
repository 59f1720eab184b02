#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hourvane {

// The units a term of the Time Sum may name, in the order of kSumUnits.
enum class SumUnit { Weeks, Days, Hours, Minutes, Seconds };

constexpr std::size_t IndexOf(SumUnit unit) {
    return static_cast<std::size_t>(unit);
}

// A unit as a line names it: its words, in any case; its seconds; and why a
// line that names it twice is not counted.
struct SumUnitRow {
    SumUnit unit;
    std::string_view words; // lower-case letters, one space between words
    std::int64_t seconds;
    std::string_view twiceReason;
};

// The units, one row each. The words' lookup, the number of terms a line
// may have and the reader's overflow bound all follow from these rows, so a
// new unit is one enumerator and one row.
inline constexpr std::array kSumUnits{
    SumUnitRow{SumUnit::Weeks, "w wk wks week weeks", 604800, "unit \"w\" twice"},
    SumUnitRow{SumUnit::Days, "d day days", 86400, "unit \"d\" twice"},
    SumUnitRow{SumUnit::Hours, "h hr hrs hour hours", 3600, "unit \"h\" twice"},
    SumUnitRow{SumUnit::Minutes, "m min mins minute minutes", 60, "unit \"m\" twice"},
    SumUnitRow{SumUnit::Seconds, "s sec secs second seconds", 1, "unit \"s\" twice"},
};

constexpr const SumUnitRow &RowOf(SumUnit unit) {
    return kSumUnits[IndexOf(unit)];
}

// Hands each word of a row's `words` to `take`, in order.
template <typename Take> constexpr void ForEachWord(std::string_view words, Take take) {
    while (!words.empty()) {
        const std::size_t space = words.find(' ');
        take(words.substr(0, space));
        words = space == std::string_view::npos ? std::string_view{} : words.substr(space + 1);
    }
}

// The seconds of every unit added up: a line names each unit at most once,
// so no line's terms weigh more than this times their largest number.
inline constexpr std::int64_t kSecondsOfAllUnits = [] {
    std::int64_t sum = 0;
    for (const SumUnitRow &row : kSumUnits) {
        sum += row.seconds;
    }
    return sum;
}();

namespace sum_units_detail {

constexpr bool IsLowerCaseWord(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    for (const char c : word) {
        if (c < 'a' || c > 'z') {
            return false;
        }
    }
    return true;
}

// Each row stands at its unit's index, has positive seconds and a reason,
// and at least one word, each of lower-case letters.
constexpr bool RowsAreWellFormed() {
    for (std::size_t i = 0; i < kSumUnits.size(); ++i) {
        const SumUnitRow &row = kSumUnits[i];
        bool wordsHold = !row.words.empty();
        ForEachWord(row.words,
                    [&](std::string_view word) { wordsHold = wordsHold && IsLowerCaseWord(word); });
        if (IndexOf(row.unit) != i || row.seconds <= 0 || row.twiceReason.empty() || !wordsHold) {
            return false;
        }
    }
    return true;
}
static_assert(RowsAreWellFormed());

// No word names two units, nor one unit twice.
constexpr bool WordsAreDistinct() {
    std::size_t pairs = 0; // equal words, each word counting once with itself
    std::size_t words = 0;
    for (const SumUnitRow &a : kSumUnits) {
        ForEachWord(a.words, [&](std::string_view x) {
            ++words;
            for (const SumUnitRow &b : kSumUnits) {
                ForEachWord(b.words, [&](std::string_view y) { pairs += x == y ? 1 : 0; });
            }
        });
    }
    return pairs == words;
}
static_assert(WordsAreDistinct());

} // namespace sum_units_detail

} // namespace hourvane
