#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hourvane {

// U+FFFD in UTF-8: what the reader puts in place of bytes that are not text,
// and what marks their line as not counted (ReadSumLine).
inline constexpr std::string_view kNotTextMark = "\xEF\xBF\xBD";

// The bytes of a list's file turned into its text, for the window and the
// command line alike: UTF-8, with or without a byte-order mark, or UTF-16,
// little- or big-endian, after its byte-order mark. The text comes out as
// UTF-8 without the mark, each line ended by "\n" where the file ended it by
// "\n", "\r\n", "\r" or U+2029 (the paragraph separator, at which the
// window's editor breaks a line too). A byte sequence that is no text (not
// UTF-8, an unpaired UTF-16 surrogate, the odd byte ending UTF-16) becomes
// U+FFFD, each maximal part of it once, so that only its line is refused.
// Any other character, NUL and the other controls too, is given as it is.
//
// The bytes may come in pieces of any size, split anywhere: the text is the
// same.
class ListTextDecoder {
public:
    // Appends to `text` the text of the next bytes of the file.
    void decode(std::string_view bytes, std::string &text);

    // Appends what the last bytes left open, at the end of the file.
    void finish(std::string &text);

    // Whether any bytes so far were no text.
    bool foundNotText() const { return foundNotText_; }

private:
    enum class Encoding : std::uint8_t { Unknown, Utf8, Utf16LittleEndian, Utf16BigEndian };

    void decodeByte(char byte, std::string &text);
    void decodeUtf8(unsigned char byte, std::string &text);
    void decodeUtf16(unsigned char byte, std::string &text);
    // A character read, through the line ends, into the text.
    void put(char32_t character, std::string &text);
    void putNotText(std::string &text);
    // The first bytes, held until they tell the encoding: fed again once
    // they do.
    void decideEncoding(std::string &text, bool atEnd);

    Encoding encoding_ = Encoding::Unknown;
    std::string start_; // the first bytes while the encoding is unknown

    // UTF-8: the sequence begun, its bytes still wanted, the range of the next.
    char32_t partial_ = 0;
    int wanted_ = 0;
    unsigned char lowest_ = 0x80;
    unsigned char highest_ = 0xBF;

    // UTF-16: the first byte of a unit, and a high surrogate waiting for its pair.
    int firstByte_ = -1;
    char32_t highSurrogate_ = 0;

    bool afterCarriageReturn_ = false;
    bool foundNotText_ = false;
};

// A whole file's text at once, as ListTextDecoder gives it.
struct ListText {
    std::string text;
    bool foundNotText = false;
};

ListText DecodeListText(std::string_view bytes);

} // namespace hourvane
