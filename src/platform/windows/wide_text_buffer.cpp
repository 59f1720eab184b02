#include "platform/windows/wide_text_buffer.h"

#include "platform/windows/wide_text.h"

#include <algorithm>
#include <string>

namespace hourvane {
namespace {

// UTF-8's bytes: a continuation byte is 10xxxxxx; a lead byte 110xxxxx,
// 1110xxxx or 11110xxx begins a sequence of 2, 3 or 4 bytes.
constexpr unsigned kContinuationMask = 0xC0;
constexpr unsigned kContinuation = 0x80;
constexpr unsigned kLeadOfTwo = 0xC0;
constexpr unsigned kLeadOfThree = 0xE0;
constexpr unsigned kLeadOfFour = 0xF0;
constexpr std::size_t kLongestSequence = 4;

std::size_t SequenceLength(unsigned char lead) {
    if (lead >= kLeadOfFour) {
        return 4;
    }
    if (lead >= kLeadOfThree) {
        return 3;
    }
    return lead >= kLeadOfTwo ? 2 : 1;
}

// The text in UTF-16 with CR LF line ends, as a Windows program's lines end
// (a console set to treat LF as a line feed alone would leave the next line
// indented).
std::wstring WideLines(std::string_view utf8) {
    const std::wstring wide = ToWide(utf8);
    std::wstring text;
    text.reserve(wide.size());
    for (const wchar_t c : wide) {
        if (c == L'\n') {
            text += L'\r';
        }
        text += c;
    }
    return text;
}

} // namespace

std::size_t WholeUtf8Length(std::string_view text) {
    // An unfinished sequence has its lead byte among the last three bytes.
    const std::size_t size = text.size();
    for (std::size_t back = 1; back < kLongestSequence && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & kContinuationMask) != kContinuation) {
            return SequenceLength(byte) > back ? size - back : size;
        }
    }
    return size;
}

WideTextBuffer::WideTextBuffer(Writer writer)
    : writer_(std::move(writer)) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

WideTextBuffer::~WideTextBuffer() {
    handOn(true);
}

WideTextBuffer::int_type WideTextBuffer::overflow(int_type c) {
    if (!handOn(false)) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        // What is kept is shorter than a character, so there is room.
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int WideTextBuffer::sync() {
    return handOn(false) ? 0 : -1;
}

bool WideTextBuffer::handOn(bool all) {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t length = all ? pending.size() : WholeUtf8Length(pending);
    if (length == 0) {
        return true;
    }
    const bool written = writer_(WideLines(pending.substr(0, length)));
    // What is not whole yet waits at the start for the rest of its bytes.
    const std::size_t kept = pending.size() - length;
    std::copy_n(pending.begin() + static_cast<std::ptrdiff_t>(length), kept, buffer_.begin());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    pbump(static_cast<int>(kept));
    return written;
}

} // namespace hourvane
