/*
 * Does clock arithmetic in whole microseconds, so no step rounds. A time of day is read, then
 * moved by a signed duration or measured against another. AddToClock leaves the day split to
 * SplitDays, whose two numbers are in the form ShowTimeOfDay and ShowDayOffset write. The
 * functions share no state.
 */
#include "timesheet/clock_arithmetic.h"

#include "sum/sum_limits.h"
#include "timesheet/timesheet_reasons.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>

namespace hourvane {
namespace {

constexpr std::int64_t kMicrosecondsPerDay = kSecondsPerDay * kMicrosecondsPerSecond;

// A step below the Time Sum's limit added to a time of the day still fits.
static_assert(kSumLimitMicroseconds <=
              std::numeric_limits<std::int64_t>::max() - kMicrosecondsPerDay);

// Whole days down and what is left of the day, for either sign.
constexpr ClockReading SplitDays(std::int64_t microseconds) {
    // Division truncates toward zero, so -1 h gives 0 days and -1 h left; the correction below
    // makes that 23 h on day -1.
    std::int64_t days = microseconds / kMicrosecondsPerDay;
    std::int64_t left = microseconds % kMicrosecondsPerDay; // (-1 day, 1 day)
    if (left < 0) {
        left += kMicrosecondsPerDay; // [0, 1 day)
        --days;
    }
    return ClockReading{.microsecondsOfDay = left, .days = days};
}

static_assert(SplitDays(-1) == ClockReading{kMicrosecondsPerDay - 1, -1} &&
              SplitDays(-kMicrosecondsPerDay) == ClockReading{0, -1} &&
              SplitDays(kMicrosecondsPerDay) == ClockReading{0, 1});

// The value must be 0 to 99: from 100 on, the first character would no longer be a digit.
void AppendTwoDigits(std::string &text, std::int64_t value) {
    text.push_back(static_cast<char>('0' + value / 10));
    text.push_back(static_cast<char>('0' + value % 10));
}

} // namespace

TimeCheck ReadClockTime(std::string_view text) {
    const TimeCheck read = ReadTimeOfDay(text);
    if (const auto *time = std::get_if<TimeOfDay>(&read); time != nullptr && time->isEndOfDay()) {
        return NotATime{.reason = kEndOfDayClockReason, .rightShape = true};
    }
    return read;
}

ClockReading AddToClock(TimeOfDay time, std::int64_t microseconds) {
    return SplitDays(time.seconds * kMicrosecondsPerSecond + microseconds);
}

std::int64_t SpanBetween(TimeOfDay from, TimeOfDay to) {
    // From 22:00 to 06:00 this is 21600 - 79200 = -57600, and a day more gives 28800 seconds, or 8
    // h.
    const std::int32_t difference = to.seconds - from.seconds; // [-86400, 86400]
    const std::int32_t forward =
        difference < 0 ? difference + kSecondsPerDay : difference; // [0, 86400]
    return forward * kMicrosecondsPerSecond;
}

std::string ShowTimeOfDay(std::int64_t microsecondsOfDay) {
    const std::int64_t seconds = microsecondsOfDay / kMicrosecondsPerSecond; // [0, 86400]
    std::int64_t fraction = microsecondsOfDay % kMicrosecondsPerSecond;      // [0, 999999]
    std::string text;
    text.reserve(15); // "HH:MM:SS.ffffff"
    AppendTwoDigits(text, seconds / 3600);
    text.push_back(':');
    AppendTwoDigits(text, seconds / 60 % 60);
    text.push_back(':');
    AppendTwoDigits(text, seconds % 60);
    if (fraction != 0) {
        std::array<char, 6> digits{};
        // Filled from the last digit back, so leading zeros stay: 50000 microseconds become
        // "050000", then ".05" once the trailing zeros are cut.
        for (std::size_t i = digits.size(); i-- > 0;) {
            digits[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        std::size_t length = digits.size();
        while (digits[length - 1] == '0') {
            --length; // the last digit of a fraction that is not 0 is reached before the first
        }
        text.push_back('.');
        text.append(digits.data(), length);
    }
    return text;
}

std::string ShowDayOffset(std::int64_t days) {
    const std::string number = std::to_string(days);
    // std::to_string writes the minus sign itself, so only positive offsets need a sign added.
    return days > 0 ? "+" + number : number;
}

} // namespace hourvane
