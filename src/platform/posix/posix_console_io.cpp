#include "platform/console_io.h"

#include <iostream>

namespace hourvane {

// File names and text are bytes, which the system hands on as they are.

std::FILE *OpenForReading(const std::string &name) {
    return std::fopen(name.c_str(), "rb");
}

std::FILE *StandardInputBytes() {
    return stdin;
}

struct StandardStreams::Consoles {};

StandardStreams::StandardStreams()
    : out_(&std::cout)
    , err_(&std::cerr) {}

StandardStreams::~StandardStreams() = default;

} // namespace hourvane
