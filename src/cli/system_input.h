#pragma once

#include "cli/input.h"

namespace hourvane::cli {

// The system's standard input and files, read as they are, byte for byte:
// on Windows too, where the C library would otherwise turn CR LF into LF and
// end standard input at a Ctrl-Z. A file's name is UTF-8, as the program's
// arguments are, on Windows too.
class SystemInput : public Input {
public:
    std::variant<std::unique_ptr<ByteSource>, std::string> open(const std::string &name) override;
};

} // namespace hourvane::cli
