#include "numeric/show_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace hourvane {
namespace {

constexpr int kSignificantDigits = 15;

// A double rounded to 15 significant digits: the digits with trailing zeros
// dropped, and the power of ten of the first one.
struct Significand {
    bool negative = false;
    std::string digits;
    int power = 0;
};

Significand RoundToSignificant(double x) {
    // Scientific notation with 14 digits after the point is exactly the
    // rounding to 15 significant digits, and std::to_chars rounds the exact
    // binary value half to even. The exponent comes after the rounding, so
    // 999999999999999.9 gives 1e+15.
    std::array<char, 40> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(written.ptr - buffer.data()));

    Significand result;
    std::size_t i = 0;
    if (text[i] == '-') {
        result.negative = true;
        ++i;
    }
    const std::size_t exponentAt = text.find('e');
    for (; i < exponentAt; ++i) {
        if (text[i] != '.') {
            result.digits += text[i];
        }
    }
    const std::string_view exponent = text.substr(exponentAt + 1);
    std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0),
                    exponent.data() + exponent.size(), result.power);
    // The few doubles just below the largest one would round up to a text
    // beyond the double range, which could not be read back; they keep their
    // fifteen digits cut instead.
    constexpr std::string_view kLargestDigits = "179769313486231";
    if (result.power == 308 && std::string_view(result.digits) > kLargestDigits) {
        result.digits = kLargestDigits;
    }
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

std::string FixedNotation(const Significand &s) {
    std::string text = s.negative ? "-" : "";
    const int count = static_cast<int>(s.digits.size());
    if (s.power < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-s.power - 1), '0');
        text += s.digits;
        return text;
    }
    const int wholeDigits = s.power + 1;
    if (count <= wholeDigits) {
        text += s.digits;
        text.append(static_cast<std::size_t>(wholeDigits - count), '0');
        return text;
    }
    text.append(s.digits, 0, static_cast<std::size_t>(wholeDigits));
    text += '.';
    text.append(s.digits, static_cast<std::size_t>(wholeDigits));
    return text;
}

std::string ExponentNotation(const Significand &s) {
    std::string text = s.negative ? "-" : "";
    text += s.digits.front();
    if (s.digits.size() > 1) {
        text += '.';
        text.append(s.digits, 1);
    }
    text += 'E';
    text += s.power < 0 ? '-' : '+';
    const int magnitude = std::abs(s.power);
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

} // namespace

std::string ShowNumber(double x) {
    if (x == 0.0) {
        return "0"; // negative zero too
    }
    if (!std::isfinite(x)) {
        // The tools refuse such values before they show anything; this text
        // only keeps the function total.
        return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
    }
    const Significand s = RoundToSignificant(x);
    if (s.power >= -4 && s.power <= 14) {
        return FixedNotation(s);
    }
    return ExponentNotation(s);
}

std::string ShowNumber(std::int32_t n) {
    return std::to_string(n);
}

} // namespace hourvane
