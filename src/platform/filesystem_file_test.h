#pragma once

#include "platform/file_test.h"

namespace hourvane {

// The file test over the standard library, where there is no Win32.
class FilesystemFileTest final : public FileTest {
public:
    bool exists(const std::string &path) override;
};

} // namespace hourvane
