#pragma once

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

static_assert(IsDigit('0') && IsDigit('9') && !IsDigit('/') && !IsDigit(':'));
static_assert(IsLetter('a') && IsLetter('Z') && !IsLetter('@') && !IsLetter('[') &&
              !IsLetter('`') && !IsLetter('{') && !IsLetter('\xC3'));
static_assert(ToLower('A') == 'a' && ToLower('Z') == 'z' && ToLower('a') == 'a' &&
              ToLower('@') == '@' && ToLower('[') == '[' && ToLower('\xC3') == '\xC3');

} // namespace hourvane
