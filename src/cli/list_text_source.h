#pragma once

#include "cli/input.h"
#include "sum/list_text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace hourvane::cli {

// The text of a list's file, as the Time Sum window reads it too
// (ListTextDecoder): UTF-8 without a byte-order mark, each line ended by
// "\n", bytes that are no text as U+FFFD; read from the file's bytes a chunk
// at a time, so that it takes the same memory for input of any length.
class ListTextSource : public ByteSource {
public:
    explicit ListTextSource(ByteSource &bytes);

    std::variant<std::size_t, std::string> read(std::span<char> buffer) override;

private:
    ByteSource &bytes_;
    ListTextDecoder decoder_;
    std::vector<char> chunk_;
    std::string text_; // decoded from the last chunk; [given_, size) not yet read
    std::size_t given_ = 0;
    bool ended_ = false;
};

} // namespace hourvane::cli
