#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace hourvane::cli {

// What standard input is called, as an operand and before a line's number.
inline constexpr std::string_view kStandardInput = "-";

// Bytes read a chunk at a time from standard input or a file.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Fills the start of `buffer`: how many bytes, 0 at the end; or why
    // reading failed ("Is a directory").
    virtual std::variant<std::size_t, std::string> read(std::span<char> buffer) = 0;
};

// What a subcommand reads besides its arguments. The program reads the
// system's standard input and files; the fuzz target gives texts of its own,
// so that no argument it makes up opens a file of the machine it runs on.
class Input {
public:
    virtual ~Input() = default;

    // Standard input for "-", otherwise the file of that name; or why it
    // cannot be opened ("No such file or directory").
    virtual std::variant<std::unique_ptr<ByteSource>, std::string>
    open(const std::string &name) = 0;
};

} // namespace hourvane::cli
