#pragma once

#include <algorithm>
#include <string_view>

namespace hourvane {

// The ASCII digits and letters, the only ones the readers of typed and
// pasted text take, whatever the locale (unlike <cctype>, whose answers
// depend on it and which is not constexpr).

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The blanks that part the words of a line, as a spreadsheet's pasted
// columns part them too.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The same letters, whatever their case.
constexpr bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ToLower(x) == ToLower(y); });
}

static_assert(IsDigit('0') && IsDigit('9') && !IsDigit('/') && !IsDigit(':'));
static_assert(IsLetter('a') && IsLetter('Z') && !IsLetter('@') && !IsLetter('[') &&
              !IsLetter('`') && !IsLetter('{') && !IsLetter('\xC3'));
static_assert(ToLower('A') == 'a' && ToLower('Z') == 'z' && ToLower('a') == 'a' &&
              ToLower('@') == '@' && ToLower('[') == '[' && ToLower('\xC3') == '\xC3');
static_assert(TrimBlanks(" \t1h \t") == "1h" && TrimBlanks(" \t").empty() &&
              TrimBlanks("1\n") == "1\n");
static_assert(SameLetters("March", "mARCH") && !SameLetters("Mar", "March") &&
              !SameLetters("March", "Mar"));

} // namespace hourvane
