#include "numeric/show_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace hourvane {
namespace {

constexpr int kSignificantDigits = 15;

// The text std::to_chars writes in scientific notation with 14 places: a
// sign, the first digit, a period, 14 digits, "e", the exponent's sign and
// at most three digits (a double's powers of ten lie within -324 to 308).
constexpr std::size_t kScientificText = 1 + 1 + 1 + (kSignificantDigits - 1) + 1 + 1 + 3; // 22

// The widest texts shown. Fixed notation: a sign, "0.", at most three zeros
// and fifteen digits, or a sign, fifteen digits and a period. Exponent
// notation: a sign, fifteen digits, a period, "E", the exponent's sign and at
// most three digits.
constexpr std::size_t kWidestFixed =
    std::max<std::size_t>(1 + 2 + 3 + kSignificantDigits, 1 + kSignificantDigits + 1); // 21
constexpr std::size_t kWidestExponent = 1 + kSignificantDigits + 1 + 1 + 1 + 3;        // 22

// A double rounded to 15 significant digits: the digits with trailing zeros
// dropped, and the power of ten of the first one. Fixed-size buffers keep the
// whole conversion off the heap; only the final text is allocated.
struct Significand {
    bool negative = false;
    std::array<char, kSignificantDigits> digits{};
    int count = 0;
    int power = 0;

    std::string_view view() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};

Significand RoundToSignificant(double x) {
    // Scientific notation with 14 digits after the point is exactly the
    // rounding to 15 significant digits, and std::to_chars rounds the exact
    // binary value half to even. The exponent comes after the rounding, so
    // 999999999999999.9 gives 1e+15. The text is always
    // "-d.dddddddddddddde+dd": the digits stand at fixed places.
    std::array<char, kScientificText> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const char *at = buffer.data();

    Significand result;
    if (*at == '-') {
        result.negative = true;
        ++at;
    }
    result.digits[0] = at[0];
    std::copy_n(at + 2, kSignificantDigits - 1, result.digits.begin() + 1);
    result.count = kSignificantDigits;
    at += 2 + (kSignificantDigits - 1) + 1; // past the digits and the 'e'
    const bool negativePower = *at == '-';
    int power = 0;
    for (++at; at < written.ptr; ++at) {
        power = power * 10 + (*at - '0');
    }
    result.power = negativePower ? -power : power;
    // The few doubles just below the largest one would round up to a text
    // beyond the double range, which could not be read back; they keep their
    // fifteen digits cut instead.
    constexpr std::string_view kLargestDigits = "179769313486231";
    if (result.power == 308 && result.view() > kLargestDigits) {
        kLargestDigits.copy(result.digits.data(), kLargestDigits.size());
    }
    while (result.count > 1 && result.digits[static_cast<std::size_t>(result.count - 1)] == '0') {
        --result.count;
    }
    return result;
}

// The shown text is assembled here, without bounds checks: it holds the
// widest text shown.
class TextBuffer {
public:
    void put(char c) { text_[length_++] = c; }
    void put(std::string_view part) {
        part.copy(text_.data() + length_, part.size());
        length_ += part.size();
    }
    void repeat(char c, int count) {
        for (int i = 0; i < count; ++i) {
            put(c);
        }
    }
    std::string str() const { return {text_.data(), length_}; }

private:
    std::array<char, std::max(kWidestFixed, kWidestExponent)> text_;
    std::size_t length_ = 0;
};

std::string FixedNotation(const Significand &s) {
    TextBuffer text;
    if (s.negative) {
        text.put('-');
    }
    const std::string_view digits = s.view();
    if (s.power < 0) {
        text.put("0.");
        text.repeat('0', -s.power - 1);
        text.put(digits);
        return text.str();
    }
    const int wholeDigits = s.power + 1;
    if (s.count <= wholeDigits) {
        text.put(digits);
        text.repeat('0', wholeDigits - s.count);
        return text.str();
    }
    const auto whole = static_cast<std::size_t>(wholeDigits);
    text.put(digits.substr(0, whole));
    text.put('.');
    text.put(digits.substr(whole));
    return text.str();
}

std::string ExponentNotation(const Significand &s) {
    TextBuffer text;
    if (s.negative) {
        text.put('-');
    }
    const std::string_view digits = s.view();
    text.put(digits.front());
    if (digits.size() > 1) {
        text.put('.');
        text.put(digits.substr(1));
    }
    text.put('E');
    text.put(s.power < 0 ? '-' : '+');
    const int magnitude = s.power < 0 ? -s.power : s.power;
    if (magnitude >= 100) {
        text.put(static_cast<char>('0' + magnitude / 100));
    }
    text.put(static_cast<char>('0' + magnitude / 10 % 10));
    text.put(static_cast<char>('0' + magnitude % 10));
    return text.str();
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
