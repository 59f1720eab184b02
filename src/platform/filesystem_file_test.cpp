#include "platform/filesystem_file_test.h"

#include <filesystem>
#include <system_error>

namespace hourvane {

bool FilesystemFileTest::exists(const std::string &path) {
    // A path that cannot be examined counts as no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace hourvane
