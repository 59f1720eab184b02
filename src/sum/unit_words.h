#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hourvane {

// The units a term of the Time Sum may name.
enum class SumUnit { Days, Hours, Minutes, Seconds };

constexpr std::size_t IndexOf(SumUnit unit) {
    return static_cast<std::size_t>(unit);
}

inline constexpr std::array<std::int64_t, 4> kSecondsOfUnit = {86400, 3600, 60, 1};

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

// The unit a word of letters names, in any case; none for any other word.
constexpr std::optional<SumUnit> UnitOfWord(std::string_view word) {
    constexpr std::size_t kLongestName = 7; // "minutes", "seconds"
    if (word.size() > kLongestName) {
        return std::nullopt;
    }
    switch (PackLowerCase(word)) {
    case PackLowerCase("d"):
    case PackLowerCase("day"):
    case PackLowerCase("days"):
        return SumUnit::Days;
    case PackLowerCase("h"):
    case PackLowerCase("hr"):
    case PackLowerCase("hrs"):
    case PackLowerCase("hour"):
    case PackLowerCase("hours"):
        return SumUnit::Hours;
    case PackLowerCase("m"):
    case PackLowerCase("min"):
    case PackLowerCase("mins"):
    case PackLowerCase("minute"):
    case PackLowerCase("minutes"):
        return SumUnit::Minutes;
    case PackLowerCase("s"):
    case PackLowerCase("sec"):
    case PackLowerCase("secs"):
    case PackLowerCase("second"):
    case PackLowerCase("seconds"):
        return SumUnit::Seconds;
    default:
        return std::nullopt;
    }
}

static_assert(UnitOfWord("HoUrS") == SumUnit::Hours && UnitOfWord("D") == SumUnit::Days);
static_assert(UnitOfWord("min") == SumUnit::Minutes && UnitOfWord("Seconds") == SumUnit::Seconds);
static_assert(!UnitOfWord("hx") && !UnitOfWord("e") && !UnitOfWord("secondss") && !UnitOfWord(""));

} // namespace hourvane
