#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <streambuf>
#include <string_view>

namespace hourvane {

// How many bytes at the start of `text` are whole UTF-8 sequences: all of
// them, unless it ends inside a sequence whose last bytes are yet to come.
std::size_t WholeUtf8Length(std::string_view text);

// A stream buffer that takes UTF-8 text and hands it on in UTF-16, with its
// line ends as CR LF, to a writer such as WriteConsoleW; a character only
// whole, so that one written in two pieces is still one character.
class WideTextBuffer final : public std::streambuf {
public:
    // Writes the whole of a text; false when it cannot.
    using Writer = std::function<bool(std::wstring_view)>;

    explicit WideTextBuffer(Writer writer);
    // Hands on what is left, an unfinished character too (as U+FFFD).
    ~WideTextBuffer() override;
    WideTextBuffer(const WideTextBuffer &) = delete;
    WideTextBuffer &operator=(const WideTextBuffer &) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Hands on the buffer's whole characters, or all of it, and keeps the
    // rest; false when the writer failed.
    bool handOn(bool all);

    Writer writer_;
    std::array<char, 4096> buffer_{};
};

} // namespace hourvane
