#pragma once

#include <string>

namespace hourvane {

// Tells whether a file exists.
class FileTest {
public:
    virtual ~FileTest() = default;

    // True when path names an existing file (not a folder).
    virtual bool exists(const std::string &path) = 0;
};

} // namespace hourvane
