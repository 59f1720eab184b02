/*
 * Both functions go by the header's ranges: one decodes UTF-8 until it meets an invisible
 * character, the other swaps marks into a UTF-16 copy.
 */
#include "sum/invisible_characters.h"

namespace hourvane {
namespace {

constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::optional<char32_t> FirstInvisible(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t size = lead < 0x80             ? 1
                                 : (lead & 0xE0) == 0xC0 ? 2
                                 : (lead & 0xF0) == 0xE0 ? 3
                                 : (lead & 0xF8) == 0xF0 ? 4
                                                         : 0;
        // Keeps the lead byte's payload bits: for E2 80 8B, size 3 masks with 0x0F to 0x2, and the
        // continuation bytes make it 0x80, then 0x200B.
        char32_t code = size == 1 ? lead : lead & (0x7F >> size);
        // Checked before the loop, so a sequence cut off by the text's end is not read past it.
        bool whole = size != 0 && i + size <= utf8.size();
        for (std::size_t k = 1; whole && k < size; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = IsContinuation(next);
            code = code << 6 | (next & 0x3F);
        }
        if (!whole) {
            ++i; // no UTF-8 here: the next byte may begin a character
            continue;
        }
        if (IsInvisible(code)) {
            return code;
        }
        i += size;
    }
    return std::nullopt;
}

std::u16string WithVisibleMarks(std::u16string_view text) {
    std::u16string marked(text);
    // Surrogates lie in no invisible range, so pairs pass through unchanged.
    for (char16_t &unit : marked) {
        unit = static_cast<char16_t>(VisibleMark(unit));
    }
    return marked;
}

} // namespace hourvane
