#pragma once

#include "numeric/read_number.h"
#include "numeric/show_number.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace hourvane::fuzz {

// A broken invariant is a finding: it names itself and the text involved on
// standard error and traps, so libFuzzer saves the input that caused it.
inline void Require(bool holds, const char *invariant, std::string_view text = {}) {
    if (holds) {
        return;
    }
    // An empty view may hold no pointer, which %.*s must not be given even
    // for no characters.
    const char *shown = text.empty() ? "" : text.data();
    std::fprintf(stderr, "broken invariant: %s [%.*s]\n", invariant, static_cast<int>(text.size()),
                 shown);
    __builtin_trap();
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The form of every text ShowNumber writes: an optional hyphen-minus, whole
// digits without a needless leading zero, an optional fraction without
// trailing zeros, an optional exponent "E+dd" or "E-ddd"; never "-0".
inline bool HasShownForm(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    const std::size_t wholeStart = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    const std::size_t wholeDigits = i - wholeStart;
    if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeStart] == '0')) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        if (i == fractionStart || text[i - 1] == '0') {
            return false;
        }
    }
    if (i < text.size() && text[i] == 'E') {
        ++i;
        if (i == text.size() || (text[i] != '+' && text[i] != '-')) {
            return false;
        }
        const std::size_t exponentStart = ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        if (i - exponentStart < 2) {
            return false;
        }
    }
    return i == text.size() && text != "-0";
}

// What every number a tool shows must satisfy: the shown form (so no "inf",
// "nan" or "-0"), and it reads back as the value shown, which shows as the
// same text again.
inline void RequireShownNumber(const std::string &shown) {
    Require(HasShownForm(shown), "a shown number has the shown form", shown);
    const double back = ReadNumber(shown);
    Require(ShowNumber(back) == shown, "a shown number reads back as itself", shown);
}

} // namespace hourvane::fuzz
