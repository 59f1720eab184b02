#include "numeric/read_number.h"

#include "shared/ascii.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace hourvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A number's blanks take in the line break too, unlike a line's.
bool IsNumberBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// The extent of a decimal number at the start of a text: sign, digits with at
// most one period, and an exponent only when a digit follows its letter.
struct DecimalSpan {
    bool negative = false;
    std::string_view mantissa; // digits and the period, without the sign
    std::string_view exponent; // optional sign and digits, without the letter
    std::size_t length = 0;    // characters taken from the text
    bool hasDigit = false;
};

DecimalSpan ScanDecimal(std::string_view text) {
    DecimalSpan span;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        span.negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    bool seenPeriod = false;
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !seenPeriod))) {
        seenPeriod = seenPeriod || text[i] == '.';
        span.hasDigit = span.hasDigit || IsDigit(text[i]);
        ++i;
    }
    span.mantissa = text.substr(mantissaStart, i - mantissaStart);
    if (span.hasDigit && i < text.size() && IsExponentLetter(text[i])) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t digitsStart = j;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
        }
        if (j > digitsStart) {
            span.exponent = text.substr(i + 1, j - i - 1);
            i = j;
        }
    }
    span.length = i;
    return span;
}

// Whether a number whose conversion fell outside the double range lies above
// it (an overflow) rather than below it. Such a number is either at least
// about 1.8E+308 or, rounded, 0, so the power of ten of its first significant
// digit decides: at least 0 above the range, below 0 beneath it. The power is
// that of the digit in the mantissa plus the exponent. Worked examples:
//   "250e306":    '2' stands for 10^2 in "250", and 2 + 306 = 308 >= 0: 2.5E+308,
//                 an overflow;
//   "0.001e-321": '1' stands for 10^-3 in "0.001", and -3 - 321 = -324 < 0:
//                 1E-324, which rounds to 0.
// A number of all zeros converts without error and never comes here.
bool IsBeyondLargest(const DecimalSpan &span) {
    std::int64_t power = 0;
    bool seenSignificant = false;
    bool afterPeriod = false;
    for (const char c : span.mantissa) {
        if (c == '.') {
            afterPeriod = true;
            continue;
        }
        if (!seenSignificant) {
            if (c != '0') {
                seenSignificant = true;
                power = afterPeriod ? power - 1 : 0;
            } else if (afterPeriod) {
                --power;
            }
        } else if (!afterPeriod) {
            ++power;
        }
    }
    // The power lies within plus or minus the mantissa's length. The exponent
    // stops growing once it passes 10^9, which keeps it within [0, 10^10) and
    // still outweighs the power of any mantissa shorter than 10^9 characters.
    std::int64_t exponent = 0;
    bool negativeExponent = false;
    for (const char c : span.exponent) {
        if (c == '-') {
            negativeExponent = true;
        } else if (IsDigit(c) && exponent < 1'000'000'000) {
            exponent = exponent * 10 + (c - '0');
        }
    }
    return power + (negativeExponent ? -exponent : exponent) >= 0;
}

// The value of a decimal number's digits, or why there is none.
struct Conversion {
    double magnitude = 0.0;
    std::errc error{};
};

// std::from_chars rounds correctly to nearest and does not depend on the C
// runtime or the user's locale; it takes no '+' and no 'D', so the number is
// handed over as mantissa, 'e', exponent. Field texts are short, so that text
// is put together on the stack; only a pasted page of digits needs the heap.
Conversion FromChars(const DecimalSpan &span) {
    Conversion result;
    if (span.exponent.empty()) {
        result.error =
            std::from_chars(span.mantissa.data(), span.mantissa.data() + span.mantissa.size(),
                            result.magnitude, std::chars_format::general)
                .ec;
        return result;
    }
    const std::size_t length = span.mantissa.size() + 1 + span.exponent.size();
    std::array<char, 64> shortText;
    std::string longText;
    char *normal = shortText.data();
    if (length > shortText.size()) {
        longText.resize(length);
        normal = longText.data();
    }
    span.mantissa.copy(normal, span.mantissa.size());
    normal[span.mantissa.size()] = 'e';
    span.exponent.copy(normal + span.mantissa.size() + 1, span.exponent.size());
    result.error =
        std::from_chars(normal, normal + length, result.magnitude, std::chars_format::general).ec;
    return result;
}

double ConvertDecimal(const DecimalSpan &span) {
    const auto [converted, error] = FromChars(span);
    double magnitude = converted;
    if (error == std::errc::result_out_of_range) {
        magnitude = IsBeyondLargest(span) ? kInfinity : 0.0;
    } else if (error != std::errc{}) {
        magnitude = 0.0;
    }
    if (magnitude == 0.0) {
        return 0.0; // a zero, whatever its sign, reads as plain zero
    }
    return span.negative ? -magnitude : magnitude;
}

int DigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 99;
}

// The base a text beginning with '&' gives its digits: 16 after "&H", 8
// after "&O", 0 when neither letter follows.
int RadixBase(std::string_view text) {
    const char prefix = text.size() > 1 ? text[1] : '\0';
    if (prefix == 'H' || prefix == 'h') {
        return 16;
    }
    if (prefix == 'O' || prefix == 'o') {
        return 8;
    }
    return 0;
}

// "&H" and "&O" numbers: up to 16 bits they are read as a 16-bit two's
// complement value, up to 32 bits as a 32-bit one; wider ones are out of range.
double ReadRadix(std::string_view digits, int base) {
    constexpr std::uint64_t kWidest = 0xFFFF'FFFF;
    std::uint64_t value = 0;
    bool tooWide = false;
    for (const char c : digits) {
        const int digit = DigitValue(c);
        if (digit >= base) {
            break;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > kWidest) {
            tooWide = true;
            value = kWidest; // keeps the accumulation from wrapping
        }
    }
    if (tooWide) {
        return kInfinity;
    }
    if (value <= 0xFFFF) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The text without its spaces, tabs and line feeds. Most field texts have
// none, and then the text itself is used without a copy.
std::string_view WithoutBlanks(std::string_view text, std::string &kept) {
    const auto isBlank = [](char c) { return IsNumberBlank(c); };
    if (std::none_of(text.begin(), text.end(), isBlank)) {
        return text;
    }
    kept.reserve(text.size());
    std::remove_copy_if(text.begin(), text.end(), std::back_inserter(kept), isBlank);
    return kept;
}

} // namespace

double ReadNumber(std::string_view text) {
    std::string kept;
    const std::string_view rest = WithoutBlanks(text, kept);
    if (!rest.empty() && rest.front() == '&') {
        const int base = RadixBase(rest);
        return base == 0 ? 0.0 : ReadRadix(rest.substr(2), base);
    }
    const DecimalSpan span = ScanDecimal(rest);
    return span.hasDigit ? ConvertDecimal(span) : 0.0;
}

bool ReadsWhole(std::string_view text) {
    const auto isBlank = [](char c) { return IsNumberBlank(c); };
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    if (first >= last) {
        return true;
    }
    const std::string_view number(first, last);
    if (number.front() == '&') {
        const int base = RadixBase(number);
        if (base == 0) {
            return false;
        }
        const std::string_view digits = number.substr(2);
        return !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                              [base](char c) { return DigitValue(c) < base; });
    }
    const DecimalSpan span = ScanDecimal(number);
    return span.hasDigit && span.length == number.size();
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(' ');
    const std::string_view number = text.substr(first, last - first + 1);
    const DecimalSpan span = ScanDecimal(number);
    if (!span.hasDigit || span.length != number.size()) {
        return std::nullopt;
    }
    return ConvertDecimal(span);
}

} // namespace hourvane
