#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace hourvane::fuzz {

// Takes a fuzzer's bytes apart into the values a target feeds to the core:
// choices, raw doubles and field texts. Every take succeeds; once the bytes
// run out, choices are 0, doubles 0 and texts empty, so each input means
// something and the fuzzer never wastes one.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : rest_(reinterpret_cast<const char *>(data), size) {}

    // One of `count` choices (an operation, a unit, a number of places).
    int takeChoice(int count) {
        if (rest_.empty() || count <= 0) {
            return 0;
        }
        const auto byte = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return byte % count;
    }

    // The next eight bytes as the bits of a double: every double, NaNs,
    // infinities and subnormals included, can come out.
    double takeDouble() {
        std::uint64_t bits = 0;
        const std::size_t count = rest_.size() < sizeof bits ? rest_.size() : sizeof bits;
        std::memcpy(&bits, rest_.data(), count);
        rest_.remove_prefix(count);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // The text of one field: the bytes up to the next '|' (which is dropped)
    // or to the end. A '|' ends every number, so no reading is lost by making
    // it the separator, and seed files stay readable: "1|30|45".
    std::string_view takeField() {
        const std::size_t end = rest_.find('|');
        const std::string_view field = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return field;
    }

    // Whatever has not been taken, as one text.
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

} // namespace hourvane::fuzz
