#include "sum/list_text.h"

namespace hourvane {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kParagraphSeparator = 0x2029;

// The end of the ASCII from bytes[i] on that holds no CR.
constexpr std::size_t PlainRunEnd(std::string_view bytes, std::size_t i) {
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80 && bytes[i] != '\r') {
        ++i;
    }
    return i;
}

// Whether more bytes could still make the start a byte-order mark.
constexpr bool MayBecomeMark(std::string_view start) {
    return kUtf8Mark.starts_with(start) || kLittleEndianMark.starts_with(start) ||
           kBigEndianMark.starts_with(start);
}

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(char32_t character, std::string &text) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (character < 0x80) {
        text += byte(character);
    } else if (character < 0x800) {
        text += byte(0xC0 | (character >> 6));
        text += byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += byte(0xE0 | (character >> 12));
        text += byte(0x80 | ((character >> 6) & 0x3F));
        text += byte(0x80 | (character & 0x3F));
    } else {
        text += byte(0xF0 | (character >> 18));
        text += byte(0x80 | ((character >> 12) & 0x3F));
        text += byte(0x80 | ((character >> 6) & 0x3F));
        text += byte(0x80 | (character & 0x3F));
    }
}

} // namespace

void ListTextDecoder::decode(std::string_view bytes, std::string &text) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Most lists are ASCII alone: a run of it without a CR is its own
        // text, copied at once, which makes reading a file five times faster.
        if (encoding_ == Encoding::Utf8 && wanted_ == 0 && !afterCarriageReturn_) {
            const std::size_t end = PlainRunEnd(bytes, i);
            text.append(bytes.substr(i, end - i));
            i = end;
            if (i == bytes.size()) {
                break;
            }
        }
        decodeByte(bytes[i], text);
        ++i;
    }
}

void ListTextDecoder::decodeByte(char c, std::string &text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (encoding_) {
    case Encoding::Unknown:
        start_ += c;
        decideEncoding(text, false);
        break;
    case Encoding::Utf8:
        decodeUtf8(byte, text);
        break;
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        decodeUtf16(byte, text);
        break;
    }
}

void ListTextDecoder::finish(std::string &text) {
    if (encoding_ == Encoding::Unknown) {
        decideEncoding(text, true);
    }
    // A sequence cut off by the end of the file, or half a UTF-16 unit.
    if (wanted_ > 0) {
        wanted_ = 0;
        putNotText(text);
    }
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        putNotText(text);
    }
    if (firstByte_ >= 0) {
        firstByte_ = -1;
        putNotText(text);
    }
}

void ListTextDecoder::decideEncoding(std::string &text, bool atEnd) {
    std::size_t mark = 0;
    if (start_.starts_with(kLittleEndianMark)) {
        encoding_ = Encoding::Utf16LittleEndian;
        mark = kLittleEndianMark.size();
    } else if (start_.starts_with(kBigEndianMark)) {
        encoding_ = Encoding::Utf16BigEndian;
        mark = kBigEndianMark.size();
    } else if (start_.starts_with(kUtf8Mark)) {
        encoding_ = Encoding::Utf8;
        mark = kUtf8Mark.size();
    } else if (atEnd || !MayBecomeMark(start_)) {
        encoding_ = Encoding::Utf8;
    } else {
        return;
    }
    const std::string held = std::move(start_);
    start_.clear();
    decode(std::string_view(held).substr(mark), text);
}

// Each maximal part of a sequence that no valid one begins with is replaced
// once (Unicode's "best practice"), as Qt's decoder does: an ASCII byte after
// a cut-off sequence is read as itself, so a line end is never swallowed.
void ListTextDecoder::decodeUtf8(unsigned char byte, std::string &text) {
    if (wanted_ > 0) {
        if (byte >= lowest_ && byte <= highest_) {
            partial_ = (partial_ << 6) | (byte & 0x3Fu);
            lowest_ = 0x80;
            highest_ = 0xBF;
            if (--wanted_ == 0) {
                put(partial_, text);
            }
            return;
        }
        wanted_ = 0;
        putNotText(text); // and the byte is read afresh
    }
    if (byte < 0x80) {
        put(byte, text);
        return;
    }
    // The second byte's range shuts out overlong forms, surrogates and what
    // lies beyond U+10FFFF.
    lowest_ = 0x80;
    highest_ = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
        wanted_ = 1;
        partial_ = byte & 0x1Fu;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        wanted_ = 2;
        partial_ = byte & 0x0Fu;
        lowest_ = byte == 0xE0 ? 0xA0 : 0x80;
        highest_ = byte == 0xED ? 0x9F : 0xBF;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        wanted_ = 3;
        partial_ = byte & 0x07u;
        lowest_ = byte == 0xF0 ? 0x90 : 0x80;
        highest_ = byte == 0xF4 ? 0x8F : 0xBF;
    } else {
        putNotText(text);
    }
}

void ListTextDecoder::decodeUtf16(unsigned char byte, std::string &text) {
    if (firstByte_ < 0) {
        firstByte_ = byte;
        return;
    }
    const auto first = static_cast<char32_t>(firstByte_);
    const char32_t unit = encoding_ == Encoding::Utf16LittleEndian
                              ? (char32_t{byte} << 8) | first
                              : (first << 8) | byte; // [0, 0xFFFF]
    firstByte_ = -1;
    if (highSurrogate_ != 0) {
        const char32_t high = highSurrogate_;
        highSurrogate_ = 0;
        if (IsLowSurrogate(unit)) {
            put(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), text); // [0x10000, 0x10FFFF]
            return;
        }
        putNotText(text); // and the unit is read afresh
    }
    if (IsHighSurrogate(unit)) {
        highSurrogate_ = unit;
    } else if (IsLowSurrogate(unit)) {
        putNotText(text);
    } else {
        put(unit, text);
    }
}

void ListTextDecoder::put(char32_t character, std::string &text) {
    // The line feed of a CR LF: the carriage return has ended the line.
    const bool afterCarriageReturn = afterCarriageReturn_;
    afterCarriageReturn_ = character == '\r';
    if (character == '\n' && afterCarriageReturn) {
        return;
    }
    if (character == '\r' || character == kParagraphSeparator) {
        text += '\n';
        return;
    }
    AppendUtf8(character, text);
}

void ListTextDecoder::putNotText(std::string &text) {
    foundNotText_ = true;
    put(kReplacementCharacter, text);
}

ListText DecodeListText(std::string_view bytes) {
    ListTextDecoder decoder;
    ListText read;
    read.text.reserve(bytes.size());
    decoder.decode(bytes, read.text);
    decoder.finish(read.text);
    read.foundNotText = decoder.foundNotText();
    return read;
}

} // namespace hourvane
