/*
 * Turns typed text into a date by trying one reader after another on the trimmed text. Each
 * calendar reader walks its own Cursor and must match through to the end, so a failed attempt
 * leaves nothing behind for the next. Text whose shape matches ends the search even when its
 * numbers make no date, and then carries MakeDate's refusal. DateOnDay settles the form against
 * today, and ReadTypedDate joins the steps, turning to YearFirstHint and then to a general message
 * only when no form matched.
 */
#include "date/typed_date.h"

#include "date/calendar.h"
#include "date/date_texts.h"
#include "shared/ascii.h"
#include "shared/messages.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace hourvane {
namespace {

// The words for a day from today, as many days away.
struct DayWord {
    std::string_view word;
    int days;
};

constexpr std::array<DayWord, 3> kDayWords{{
    {"yesterday", -1},
    {"today", 0},
    {"tomorrow", 1},
}};

// The letters of a month's name that name it alone, as "Mar" names March.
constexpr std::size_t kShortMonthName = 3;

constexpr std::size_t kYearDigits = 4;

// "Month DD, YYYY" is the longest form, with the longest month's name.
constexpr std::size_t LongestDateForm() {
    std::size_t longest = 0;
    for (const std::string_view name : kMonthNames) {
        longest = std::max(longest, name.size());
    }
    // The literal stands for a space, a two-digit day, a comma and a space, 5 characters:
    // "September" gives 9 + 5 + 4 = 18.
    return longest + std::string_view(" 31, ").size() + kYearDigits;
}
// The header states the length as a plain number; this stops the build if the month names ever
// give another.
static_assert(kLongestDateForm == LongestDateForm());
static_assert(std::all_of(kDayWords.begin(), kDayWords.end(),
                          [](const DayWord &w) { return w.word.size() <= kLongestDateForm; }));

// Reads a text from its start, a part at a time; a part that is not there
// leaves the text where it was.
class Cursor {
public:
    // Only a view is held, so the characters must outlive the cursor.
    explicit Cursor(std::string_view text)
        : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }

    bool take(char c) {
        if (rest_.empty() || rest_.front() != c) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }

    // A run of `least` to `most` digits, and no digit after them; its number.
    std::optional<int> number(std::size_t least, std::size_t most) {
        std::size_t length = 0;
        while (length < rest_.size() && IsDigit(rest_[length])) {
            ++length;
        }
        // The whole run of digits is counted before it is judged, so "123" read as one or two
        // digits fails instead of giving 12 and leaving "3" behind.
        if (length < least || length > most) {
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t i = 0; i < length; ++i) {
            // The bound rests on callers asking for four digits at most; a much larger `most`
            // could overflow int.
            value = value * 10 + (rest_[i] - '0'); // [0, 9999]
        }
        rest_.remove_prefix(length);
        return value;
    }

    // A month's name, whole or its first three letters, in any case; its
    // number.
    std::optional<int> month() {
        std::size_t length = 0;
        while (length < rest_.size() && IsLetter(rest_[length])) {
            ++length;
        }
        const std::string_view word = rest_.substr(0, length);
        for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
            const std::string_view name = kMonthNames[i];
            // The word must equal the full name or its three letters, so "Sept" and "Marc" name no
            // month. An empty word matches nothing either. No two English months share their first
            // three letters, so the order of the search cannot change the answer.
            if (SameLetters(word, name) || SameLetters(word, name.substr(0, kShortMonthName))) {
                rest_.remove_prefix(length);
                return static_cast<int>(i) + kJanuary;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view rest_;
};

constexpr std::size_t kOneDigit = 1;
constexpr std::size_t kTwoDigits = 2;

// YYYY-M-D or YYYY/M/D, the month and day of one or two digits.
std::optional<DateCheck> ReadYearFirst(std::string_view text) {
    Cursor at(text);
    const std::optional<int> year = at.number(kYearDigits, kYearDigits);
    if (!year) {
        return std::nullopt;
    }
    // The separator found here is required again after the month, so "2024-3/1" is not read.
    const char separator = at.take('-') ? '-' : at.take('/') ? '/' : '\0';
    if (separator == '\0') {
        return std::nullopt;
    }
    const std::optional<int> month = at.number(kOneDigit, kTwoDigits);
    if (!month || !at.take(separator)) {
        return std::nullopt;
    }
    const std::optional<int> day = at.number(kOneDigit, kTwoDigits);
    if (!day || !at.atEnd()) {
        return std::nullopt;
    }
    return MakeDate(*year, *month, *day);
}

// "1 March 2024", "01 Mar 2024".
std::optional<DateCheck> ReadDayFirst(std::string_view text) {
    Cursor at(text);
    const std::optional<int> day = at.number(kOneDigit, kTwoDigits);
    if (!day || !at.take(' ')) {
        return std::nullopt;
    }
    const std::optional<int> month = at.month();
    if (!month || !at.take(' ')) {
        return std::nullopt;
    }
    const std::optional<int> year = at.number(kYearDigits, kYearDigits);
    if (!year || !at.atEnd()) {
        return std::nullopt;
    }
    return MakeDate(*year, *month, *day);
}

// "March 1, 2024", "Mar 1 2024".
std::optional<DateCheck> ReadMonthFirst(std::string_view text) {
    Cursor at(text);
    const std::optional<int> month = at.month();
    if (!month || !at.take(' ')) {
        return std::nullopt;
    }
    const std::optional<int> day = at.number(kOneDigit, kTwoDigits);
    if (!day) {
        return std::nullopt;
    }
    // The result is ignored because the comma may be missing; the space after it may not, so
    // "March 1,2024" is not read.
    at.take(',');
    if (!at.take(' ')) {
        return std::nullopt;
    }
    const std::optional<int> year = at.number(kYearDigits, kYearDigits);
    if (!year || !at.atEnd()) {
        return std::nullopt;
    }
    return MakeDate(*year, *month, *day);
}

std::optional<DaysFromToday> ReadDayWord(std::string_view text) {
    for (const DayWord &row : kDayWords) {
        if (SameLetters(text, row.word)) {
            return DaysFromToday{row.days};
        }
    }
    return std::nullopt;
}

// "1 March": the day and the month's name.
std::string DayAndMonth(Date date) {
    return std::to_string(date.day()) + ' ' + std::string(MonthName(date.month()));
}

} // namespace

std::optional<DateForm> ReadDateForm(std::string_view text) {
    const std::string_view typed = TrimBlanks(text);
    // The order does not affect the result: the first reader needs four digits at the start, the
    // second one or two, the third a letter, so at most one can match.
    for (const auto read : {ReadYearFirst, ReadDayFirst, ReadMonthFirst}) {
        // This tests the shape alone: "2023-02-29" yields a DateCheck holding a refusal, which is
        // returned here as the outcome.
        if (std::optional<DateCheck> date = read(typed)) {
            return DateForm{*date};
        }
    }
    if (const std::optional<DaysFromToday> day = ReadDayWord(typed)) {
        return DateForm{*day};
    }
    return std::nullopt;
}

std::optional<std::string> YearFirstHint(std::string_view text) {
    const std::string_view typed = TrimBlanks(text);
    Cursor at(typed);
    const std::optional<int> first = at.number(kOneDigit, kTwoDigits);
    const char separator = at.take('/') ? '/' : at.take('-') ? '-' : '\0';
    if (!first || separator == '\0') {
        return std::nullopt;
    }
    const std::optional<int> second = at.number(kOneDigit, kTwoDigits);
    if (!second || !at.take(separator)) {
        return std::nullopt;
    }
    const std::optional<int> year = at.number(kYearDigits, kYearDigits);
    if (!year || !at.atEnd()) {
        return std::nullopt;
    }
    // Both orders are tried: "3/1/2024" gives 1 March and 3 January, while "31/12/2024" gives a
    // date only with the day first.
    const DateCheck monthFirst = MakeDate(*year, *first, *second);
    const DateCheck dayFirst = MakeDate(*year, *second, *first);
    const auto *asMonthFirst = std::get_if<Date>(&monthFirst);
    const auto *asDayFirst = std::get_if<Date>(&dayFirst);
    const Date *example = asMonthFirst != nullptr ? asMonthFirst : asDayFirst;
    if (example == nullptr) {
        return std::nullopt;
    }
    std::string hint = "Write the year first, as " + IsoDateText(*example);
    // "5/5/2024" is the same day in both orders, so its hint ends after the example.
    if (asMonthFirst != nullptr && asDayFirst != nullptr &&
        asMonthFirst->serialDay() != asDayFirst->serialDay()) {
        hint += ": " + std::string(typed) + " is " + DayAndMonth(*asMonthFirst) +
                " in some countries and " + DayAndMonth(*asDayFirst) + " in others";
    }
    return hint;
}

DateCheck DateOnDay(const DateForm &form, Date today) {
    if (const auto *date = std::get_if<DateCheck>(&form)) {
        return *date;
    }
    const int days = std::get<DaysFromToday>(form).days;
    if (const std::optional<Date> day = Date::OfSerialDay(today.serialDay() + days)) {
        return *day;
    }
    // Today is itself a date, so an offset of 0 cannot fail; the sign alone tells which end was
    // passed.
    return Refusal{.message = days < 0 ? kBeforeTheFirstDate : kAfterTheLastDate};
}

TypedDateCheck ReadTypedDate(std::string_view text, Date today) {
    if (const std::optional<DateForm> form = ReadDateForm(text)) {
        const DateCheck date = DateOnDay(*form, today);
        if (const auto *refusal = std::get_if<Refusal>(&date)) {
            return std::string(refusal->message);
        }
        return std::get<Date>(date);
    }
    // Asked only once no form has matched, as with "3/1/2024", whose first number is too short for
    // a year.
    if (std::optional<std::string> hint = YearFirstHint(text)) {
        return std::move(*hint);
    }
    return std::string(kTypeADateAsIso);
}

} // namespace hourvane
