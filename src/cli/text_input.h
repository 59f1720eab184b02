#pragma once

#include "cli/input.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace hourvane::cli {

// A text held in memory as a byte source, given out in chunks of at most
// `chunk` bytes, so that a test can make lines span chunks.
class TextSource : public ByteSource {
public:
    explicit TextSource(std::string_view text, std::size_t chunk = std::string_view::npos)
        : rest_(text)
        , chunk_(chunk) {}

    std::variant<std::size_t, std::string> read(std::span<char> buffer) override {
        const std::size_t count = std::min({buffer.size(), chunk_, rest_.size()});
        std::copy_n(rest_.begin(), count, buffer.begin());
        rest_.remove_prefix(count);
        return count;
    }

private:
    std::string_view rest_;
    std::size_t chunk_;
};

// Input from one text in memory in place of the system's: standard input and
// every file read as that text, except a file of no name, which no system
// opens either.
class TextInput : public Input {
public:
    explicit TextInput(std::string_view text)
        : text_(text) {}

    std::variant<std::unique_ptr<ByteSource>, std::string> open(const std::string &name) override {
        if (name.empty()) {
            return std::string("No such file or directory");
        }
        return std::make_unique<TextSource>(text_);
    }

private:
    std::string_view text_;
};

} // namespace hourvane::cli
