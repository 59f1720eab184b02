#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hourvane {

// The characters a line of the Time Sum may hold that show as nothing, so
// that a person cannot see why the line is not counted, and that a screen
// reader hears as nothing or loses the rest of the text at (a NUL ends a
// string where the accessibility bus carries it): the C0 controls but the
// tab, which is a blank between a number and its unit; DEL and the C1
// controls; the soft hyphen; and the format characters that pasted text
// brings with it: U+061C, U+180E, the zero-width space and joiners and the
// left-to-right and right-to-left marks (U+200B..U+200F), the embeddings
// and overrides (U+202A..U+202E), the word joiner and the invisible
// operators (U+2060..U+2064), the isolates (U+2066..U+2069) and the
// byte-order mark inside a line (U+FEFF; at the start of a file the file's
// reader takes it away, list_text.h). All lie in the Basic Multilingual
// Plane, so each is one UTF-16 unit and four hex digits.
struct CharacterRange {
    char32_t first;
    char32_t last;
};

inline constexpr std::array<CharacterRange, 11> kInvisibleRanges = {{
    {0x0000, 0x0008},
    {0x000A, 0x001F},
    {0x007F, 0x009F},
    {0x00AD, 0x00AD},
    {0x061C, 0x061C},
    {0x180E, 0x180E},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x2064},
    {0x2066, 0x2069},
    {0xFEFF, 0xFEFF},
}};

static_assert(
    [] {
        for (const CharacterRange &range : kInvisibleRanges) {
            if (range.last > 0xFFFF || (range.last >= 0xD800 && range.first <= 0xDFFF)) {
                return false;
            }
        }
        return true;
    }(),
    "each invisible character is one UTF-16 unit, and its code four hex digits");

constexpr bool IsInvisible(char32_t c) {
    for (const CharacterRange &range : kInvisibleRanges) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

// What stands for an invisible character where its text is read out: the
// Unicode control pictures, U+2400 "␀" to U+241F "␟" for the C0 controls
// and U+2421 "␡" for DEL, and U+2423 "␣" for the others, which have no
// picture of their own. Each is one UTF-16 unit, as the character is, so
// that offsets into the text stay where they were. Any other character is
// itself.
constexpr char32_t VisibleMark(char32_t c) {
    if (!IsInvisible(c)) {
        return c;
    }
    if (c < 0x20) {
        return 0x2400 + c;
    }
    return c == 0x7F ? char32_t{0x2421} : char32_t{0x2423};
}

static_assert(VisibleMark(0x0000) == 0x2400 && VisibleMark(0x001F) == 0x241F &&
              VisibleMark(0x007F) == 0x2421 && VisibleMark(0xFEFF) == 0x2423 &&
              VisibleMark(0x0009) == 0x0009 && VisibleMark(U'a') == U'a');

// The first invisible character of a UTF-8 text; none when it has none.
// Bytes that are no UTF-8 are passed over.
std::optional<char32_t> FirstInvisible(std::string_view utf8);

// A UTF-16 text with each invisible character in it replaced by its mark,
// unit for unit.
std::u16string WithVisibleMarks(std::u16string_view text);

} // namespace hourvane
