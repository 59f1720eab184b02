#include "date/date_texts.h"

#include "date/date_fields.h"
#include "shared/ascii.h"
#include "shared/messages.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace hourvane {
namespace {

constexpr std::string_view kIsoDateShape = "YYYY-MM-DD";

// `value` (0 or more) as `width` digits, zero-padded on the left.
void AppendDigits(std::string &text, int value, int width) {
    std::string digits(static_cast<std::size_t>(width), '0');
    for (auto at = digits.rbegin(); at != digits.rend() && value > 0; ++at) {
        *at = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    text += digits;
}

// The number of a run of digits (at most four, so it cannot overflow).
int DigitsValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0'); // [0, 9999]
    }
    return value;
}

bool HasIsoDateShape(std::string_view text) {
    if (text.size() != kIsoDateShape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = kIsoDateShape[i] == '-';
        if (hyphen ? text[i] != '-' : !IsDigit(text[i])) {
            return false;
        }
    }
    return true;
}

// The letters of a period's parts, in the order they are written.
constexpr std::string_view kPeriodUnits = "ymwd";

// The number of a run of digits of any length, held at kLargestPeriodPart + 1
// once it passes kLargestPeriodPart, so that no run of digits overflows.
int PeriodPartValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = std::min(value * 10 + (c - '0'), kLargestPeriodPart + 1); // [0, 10^5]
    }
    return value;
}

} // namespace

std::string IsoDateText(Date date) {
    std::string text;
    AppendDigits(text, date.year(), 4);
    text += '-';
    AppendDigits(text, date.month(), 2);
    text += '-';
    AppendDigits(text, date.day(), 2);
    return text;
}

std::optional<DateCheck> ReadIsoDate(std::string_view text) {
    if (!HasIsoDateShape(text)) {
        return std::nullopt;
    }
    return MakeDate(DigitsValue(text.substr(0, 4)), DigitsValue(text.substr(5, 2)),
                    DigitsValue(text.substr(8, 2)));
}

std::optional<Period> ReadPeriod(std::string_view text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) {
        return std::nullopt;
    }
    Period period{.direction = text.front() == '-' ? Direction::Earlier : Direction::Later};
    int *const parts[] = {&period.years, &period.months, &period.weeks, &period.days};
    static_assert(std::size(parts) == kPeriodUnits.size());

    std::size_t nextUnit = 0; // the first unit that may still come
    std::size_t i = 1;
    while (i < text.size()) {
        const std::size_t digitsStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        if (i == digitsStart || i == text.size()) {
            return std::nullopt;
        }
        const std::size_t unit = kPeriodUnits.find(text[i], nextUnit);
        const int value = PeriodPartValue(text.substr(digitsStart, i - digitsStart));
        if (unit == std::string_view::npos || value > kLargestPeriodPart) {
            return std::nullopt;
        }
        *parts[unit] = value;
        nextUnit = unit + 1;
        ++i;
    }
    if (nextUnit == 0) {
        return std::nullopt; // a sign alone
    }
    return period;
}

PeriodPartCheck ReadPeriodPart(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return 0;
    }
    const std::string_view digits = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const Refusal refused{.message = kTypeAPeriodPart};
    if (!std::all_of(digits.begin(), digits.end(), IsDigit)) {
        return refused;
    }
    const int value = PeriodPartValue(digits); // [0, 10^5]
    if (value > kLargestPeriodPart) {
        return refused;
    }
    return value;
}

std::string DifferenceText(const Difference &difference) {
    static constexpr auto kParts = FieldsNamed(kDifferenceFields, {"years", "months", "days"});
    return CountsSentence(kParts, difference);
}

std::string WeeksAndDaysText(const Difference &difference) {
    static constexpr auto kParts = FieldsNamed(kDifferenceFields, {"weeks", "extra_days"});
    return CountsSentence(kParts, difference);
}

std::string IsoWeekText(const IsoWeek &week) {
    std::string text;
    AppendDigits(text, week.year, 4);
    text += "-W";
    AppendDigits(text, week.week, 2);
    text += '-';
    AppendDigits(text, week.weekday, 1);
    return text;
}

std::string DateFactsText(const DateFacts &facts) {
    // The sentence says the week right after the day of the year, which the
    // command line prints with the days left between them.
    static constexpr auto kParts = FieldsNamed(
        kDateFactFields, {"weekday", "day_of_year", "iso_week", "days_left", "leap_year"});
    return FactsSentence(kParts, facts);
}

} // namespace hourvane
