#include "cli/input_lines.h"

#include <cstring>
#include <variant>

namespace hourvane::cli {
namespace {

// Large enough that a line is rarely split between two chunks.
constexpr std::size_t kChunkSize = std::size_t{64} << 10;

} // namespace

InputLines::InputLines(ByteSource &source, std::size_t longest)
    : source_(source)
    , longest_(longest)
    , chunk_(kChunkSize) {}

std::optional<InputLine> InputLines::next() {
    spanning_.clear();
    bool tooLong = false;
    bool started = false; // whether a byte of the line, or its line feed, was read
    for (;;) {
        if (begin_ == end_ && !refill()) {
            if (!started || failure_) {
                return std::nullopt;
            }
            return InputLine{tooLong ? std::string_view() : spanning_, tooLong};
        }
        started = true;
        const char *start = chunk_.data() + begin_;
        const auto *feed = static_cast<const char *>(std::memchr(start, '\n', end_ - begin_));
        const std::string_view piece(start, feed != nullptr ? feed - start : end_ - begin_);
        begin_ += piece.size() + (feed != nullptr ? 1 : 0);
        if (!tooLong) {
            if (spanning_.size() + piece.size() > longest_) {
                tooLong = true;
                spanning_.clear();
            } else if (feed != nullptr && spanning_.empty()) {
                return InputLine{piece, false}; // the whole line in one chunk, not copied
            } else {
                spanning_ += piece;
            }
        }
        if (feed != nullptr) {
            return InputLine{tooLong ? std::string_view() : spanning_, tooLong};
        }
    }
}

bool InputLines::refill() {
    if (ended_) {
        return false;
    }
    std::variant<std::size_t, std::string> read = source_.read(chunk_);
    if (auto *why = std::get_if<std::string>(&read)) {
        failure_ = std::move(*why);
    }
    const std::size_t *count = std::get_if<std::size_t>(&read);
    // A terminal is not asked again once it has said the input ends.
    ended_ = count == nullptr || *count == 0;
    begin_ = 0;
    end_ = ended_ ? 0 : *count;
    return !ended_;
}

} // namespace hourvane::cli
