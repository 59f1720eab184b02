#include "cli/list_text_source.h"

#include <algorithm>

namespace hourvane::cli {
namespace {

// As InputLines reads: a chunk decodes to at most three times its size.
constexpr std::size_t kChunkSize = std::size_t{64} << 10;

} // namespace

ListTextSource::ListTextSource(ByteSource &bytes)
    : bytes_(bytes)
    , chunk_(kChunkSize) {}

std::variant<std::size_t, std::string> ListTextSource::read(std::span<char> buffer) {
    while (given_ == text_.size() && !ended_) {
        text_.clear();
        given_ = 0;
        std::variant<std::size_t, std::string> read = bytes_.read(chunk_);
        if (auto *why = std::get_if<std::string>(&read)) {
            return std::move(*why);
        }
        const std::size_t count = std::get<std::size_t>(read);
        // The bytes are not asked for again once they have ended.
        ended_ = count == 0;
        if (ended_) {
            decoder_.finish(text_);
        } else {
            decoder_.decode(std::string_view(chunk_.data(), count), text_);
        }
    }
    const std::size_t count = std::min(buffer.size(), text_.size() - given_);
    std::copy_n(text_.begin() + static_cast<std::ptrdiff_t>(given_), count, buffer.begin());
    given_ += count;
    return count;
}

} // namespace hourvane::cli
