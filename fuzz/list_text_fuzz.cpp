// Any bytes as a list's file: the text is valid UTF-8 with every line ended
// by "\n" alone, the same however the bytes are split; bytes that are no text
// leave U+FFFD; a valid UTF-8 file without a mark or a CR is its own text;
// and a text without U+FFFD, written as UTF-16 in either order after its
// mark, reads back as itself.
//
// Input: one byte choosing where the bytes are split in two, then the file.

#include "fuzz_input.h"
#include "invariants.h"
#include "sum/list_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using hourvane::DecodeListText;
using hourvane::kNotTextMark;
using hourvane::ListText;
using hourvane::ListTextDecoder;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::Require;

// The code points of a UTF-8 text, worked out here by the lengths and ranges
// of RFC 3629; none when it is not UTF-8.
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC0 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF8 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            point = (point << 6) | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return std::nullopt;
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

std::string Utf16(const std::vector<char32_t> &points, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    const auto unit = [&](char32_t value) {
        const char high = static_cast<char>(value >> 8);
        const char low = static_cast<char>(value & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    };
    for (const char32_t point : points) {
        if (point < 0x10000) {
            unit(point);
        } else {
            unit(0xD800 + ((point - 0x10000) >> 10));
            unit(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

bool StartsWithMark(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const auto split = static_cast<std::size_t>(input.takeChoice(256));
    const std::string_view bytes = input.rest();
    const ListText read = DecodeListText(bytes);

    const std::optional<std::vector<char32_t>> points = CodePoints(read.text);
    Require(points.has_value(), "the text is UTF-8", read.text);
    for (const char32_t point : *points) {
        Require(point != '\r' && point != 0x2029, "every line ends in a line feed alone",
                read.text);
    }
    const bool marked = read.text.find(kNotTextMark) != std::string::npos;
    Require(!read.foundNotText || marked, "bytes that are no text leave U+FFFD", read.text);

    ListTextDecoder pieces;
    std::string text;
    const std::size_t at = split < bytes.size() ? split : bytes.size();
    pieces.decode(bytes.substr(0, at), text);
    pieces.decode(bytes.substr(at), text);
    pieces.finish(text);
    Require(text == read.text, "the text is the same however the bytes are split", bytes);

    if (!StartsWithMark(bytes) && bytes.find('\r') == std::string_view::npos &&
        bytes.find("\xE2\x80\xA9") == std::string_view::npos && CodePoints(bytes)) {
        Require(read.text == bytes && !read.foundNotText, "a plain UTF-8 file is its own text",
                bytes);
    }
    if (!marked) {
        for (const bool littleEndian : {true, false}) {
            const ListText back = DecodeListText(Utf16(*points, littleEndian));
            Require(back.text == read.text && !back.foundNotText,
                    "the text written as UTF-16 reads back as itself", read.text);
        }
    }
    return 0;
}
