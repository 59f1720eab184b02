#include "cli/list_text_source.h"
#include "cli/text_input.h"
#include "sum/list_text.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>

namespace hourvane::cli {
namespace {

using namespace std::string_view_literals;

// All the text of the source, asked for `size` bytes at a time.
std::string TextOf(ByteSource &source, std::size_t size) {
    std::string text;
    std::array<char, 8> buffer{};
    for (;;) {
        const std::variant<std::size_t, std::string> read =
            source.read(std::span<char>(buffer.data(), size));
        const std::size_t count = std::get<std::size_t>(read);
        if (count == 0) {
            return text;
        }
        text.append(buffer.data(), count);
    }
}

// UTF-16 with a surrogate pair, a CR LF, a lone surrogate and an odd end:
// whatever the file's chunks and the reader's buffer, the text is the core's.
TEST(ListTextSource, GivesTheCoreTextWhateverTheChunks) {
    constexpr std::string_view kFile = "\xFF\xFE"
                                       "1\0h\0\r\0\n\0\x3D\xD8\x00\xDE\x00\xD8"
                                       "2\0"
                                       "3"sv;
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, kFile.size()}) {
        for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{8}}) {
            TextSource bytes(kFile, chunk);
            ListTextSource text(bytes);
            EXPECT_EQ(TextOf(text, size), DecodeListText(kFile).text)
                << "chunks of " << chunk << " bytes, read " << size << " at a time";
        }
    }
}

class FailingSource : public ByteSource {
public:
    std::variant<std::size_t, std::string> read(std::span<char>) override {
        return std::string("Input/output error");
    }
};

TEST(ListTextSource, PassesOnWhyTheBytesCouldNotBeRead) {
    FailingSource bytes;
    ListTextSource text(bytes);
    std::array<char, 8> buffer{};
    EXPECT_EQ(text.read(buffer), (std::variant<std::size_t, std::string>("Input/output error")));
}

} // namespace
} // namespace hourvane::cli
