/*
 * Writes a signed number of microseconds as text, in integer arithmetic throughout, so that no
 * digit depends on floating point. ShowClock and ShowIn take the magnitude as an unsigned number,
 * put the sign in front themselves and leave the digits to the shared Append helpers. ShowSum asks
 * for the total first and builds no text without one, while ShowAsTimeSet turns negative values
 * away and so needs no sign.
 */
#include "sum/show_sum.h"

#include "sum/sum_limits.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace hourvane {
namespace {

// Unsigned, so that even the one std::int64_t without a negative has one.
constexpr std::uint64_t Magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Unsigned subtraction wraps at 2^64: -5 becomes 2^64 - 5 as bits, and 0 minus that is 5.
    return value < 0 ? 0 - bits : bits;
}

static_assert(Magnitude(-5) == 5 &&
              Magnitude(std::numeric_limits<std::int64_t>::min()) == 9'223'372'036'854'775'808ULL);

constexpr std::uint64_t kPerSecond = kMicrosecondsPerSecond;

void AppendWhole(std::string &text, std::uint64_t value) {
    // The largest 64-bit value has 20 digits, so to_chars cannot run out of room and its error
    // code needs no check.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), result.ptr);
}

// Two digits, for minutes and seconds: [0, 60).
void AppendTwoDigits(std::string &text, std::uint64_t value) {
    text.push_back(static_cast<char>('0' + value / 10));
    text.push_back(static_cast<char>('0' + value % 10));
}

// ".ffffff" without trailing zeros; nothing for zero millionths.
void AppendMillionths(std::string &text, std::uint64_t millionths) {
    if (millionths == 0) {
        return;
    }
    std::array<char, 6> digits{};
    // Filled from the right, so leading zeros stay: 62500 gives "062500", shown as ".0625".
    for (std::size_t i = digits.size(); i > 0; --i) {
        digits[i - 1] = static_cast<char>('0' + millionths % 10);
        millionths /= 10;
    }
    std::size_t length = digits.size();
    // Ends within the array, since a value other than zero has at least one digit that is not '0'.
    while (digits[length - 1] == '0') {
        --length;
    }
    text.push_back('.');
    text.append(digits.data(), length);
}

// One millionth of the unit in microseconds: 3600, 60 or 1.
constexpr std::uint64_t MicrosecondsPerMillionth(TotalUnit unit) {
    switch (unit) {
    case TotalUnit::Hours:
        return kMicrosecondsPerHour / 1'000'000;
    case TotalUnit::Minutes:
        return kMicrosecondsPerMinute / 1'000'000;
    case TotalUnit::Seconds:
        break;
    }
    return kMicrosecondsPerSecond / 1'000'000;
}

} // namespace

std::string ShowClock(std::int64_t microseconds) {
    const std::uint64_t magnitude = Magnitude(microseconds);
    std::string text;
    if (microseconds < 0) {
        text.push_back('-');
    }
    // 26175 seconds give 7 hours, 436 % 60 = 16 minutes and 15 seconds: "7:16:15".
    const std::uint64_t seconds = magnitude / kPerSecond;
    AppendWhole(text, seconds / 3600);
    text.push_back(':');
    AppendTwoDigits(text, seconds / 60 % 60);
    text.push_back(':');
    AppendTwoDigits(text, seconds % 60);
    AppendMillionths(text, magnitude % kPerSecond);
    return text;
}

std::string ShowIn(std::int64_t microseconds, TotalUnit unit) {
    const std::uint64_t step = MicrosecondsPerMillionth(unit);
    const std::uint64_t magnitude = Magnitude(microseconds);
    // Half a step or more rounds up.
    const std::uint64_t remainder = magnitude % step;
    // For hours a step is 3600: a remainder of 1800 rounds up, 1799 does not. For seconds the step
    // is 1 and the remainder 0, so nothing is rounded.
    const std::uint64_t millionths = magnitude / step + (remainder >= step - remainder ? 1 : 0);
    std::string text;
    // Decided after rounding: -1 microsecond in hours comes to 0 millionths and shows "0".
    if (microseconds < 0 && millionths != 0) {
        text.push_back('-');
    }
    // Split only after rounding, so a carry reaches the whole part: 3,599,999,999 microseconds in
    // hours round to 1,000,000 millionths, "1".
    AppendWhole(text, millionths / 1'000'000);
    AppendMillionths(text, millionths % 1'000'000);
    return text;
}

std::optional<SumTexts> ShowSum(const ExactSum &sum) {
    const std::optional<std::int64_t> total = sum.total();
    if (!total) {
        return std::nullopt;
    }
    SumTexts texts{ShowClock(*total),
                   ShowIn(*total, TotalUnit::Hours),
                   ShowIn(*total, TotalUnit::Minutes),
                   ShowIn(*total, TotalUnit::Seconds),
                   {},
                   std::nullopt};
    texts.linesCounted = std::to_string(sum.count());
    if (const std::optional<std::int64_t> average = sum.average()) {
        texts.average = ShowClock(*average);
    }
    return texts;
}

std::optional<ShownTime> ShowAsTimeSet(std::int64_t microseconds) {
    if (microseconds < 0) {
        return std::nullopt;
    }
    const auto all = static_cast<std::uint64_t>(microseconds);
    const std::uint64_t seconds = all / kPerSecond;
    ShownTime shown;
    AppendWhole(shown.hours, seconds / 3600);
    // Not padded, unlike in ShowClock: 5 minutes give "5".
    AppendWhole(shown.minutes, seconds / 60 % 60);
    AppendWhole(shown.seconds, seconds % 60);
    AppendMillionths(shown.seconds, all % kPerSecond);
    return shown;
}

} // namespace hourvane
