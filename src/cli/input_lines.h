#pragma once

#include "cli/input.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane::cli {

// A line as read: its bytes without the line feed that ends it, or none of
// them for a line longer than the longest one held.
struct InputLine {
    std::string_view text;
    bool tooLong = false;
};

// The lines of a byte source one after another, each without its line feed,
// the last one also when no line feed ends it; whatever else a line holds, a
// carriage return before its line feed too, is left to its reader. One line
// is held at a time and at most `longest` bytes of it, so input of any
// length, /dev/zero too, takes the same memory; a longer line is given as
// too long, and reading goes on after it.
class InputLines {
public:
    // Far more than any line of durations, and little memory.
    static constexpr std::size_t kLongestLine = std::size_t{1} << 20;
    // Why such a line is not counted, as a subcommand reports it.
    static constexpr std::string_view kTooLongReason = "line too long: more than 1 MiB";

    explicit InputLines(ByteSource &source, std::size_t longest = kLongestLine);

    // The next line, whose text stays valid until the next call; none at the
    // end of the source or once reading has failed.
    std::optional<InputLine> next();

    // Why reading stopped before the end of the source, when it did.
    const std::optional<std::string> &failure() const { return failure_; }

private:
    // Reads the next chunk; false at the end or on a failure.
    bool refill();

    ByteSource &source_;
    std::size_t longest_;
    std::vector<char> chunk_;
    std::size_t begin_ = 0; // the unread part of the chunk: [begin_, end_)
    std::size_t end_ = 0;
    std::string spanning_; // the start of a line that began in an earlier chunk
    bool ended_ = false;
    std::optional<std::string> failure_;
};

// The reason names the length.
static_assert(InputLines::kLongestLine == std::size_t{1} << 20);

} // namespace hourvane::cli
