#include "cli/system_input.h"

#include "platform/console_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace hourvane::cli {
namespace {

// The C library's streams tell a read error from the end of the input, which
// a std::ifstream does not: a directory opens there and reads as empty.
class FileSource : public ByteSource {
public:
    // Closes the file at the end unless it is standard input.
    FileSource(std::FILE *file, bool owned)
        : file_(file)
        , owned_(owned) {}
    ~FileSource() override {
        if (owned_) {
            std::fclose(file_);
        }
    }
    FileSource(const FileSource &) = delete;
    FileSource &operator=(const FileSource &) = delete;

    std::variant<std::size_t, std::string> read(std::span<char> buffer) override {
        errno = 0;
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file_);
        if (count == 0 && std::ferror(file_) != 0) {
            return std::string(std::strerror(errno != 0 ? errno : EIO));
        }
        return count;
    }

private:
    std::FILE *file_;
    bool owned_;
};

} // namespace

std::variant<std::unique_ptr<ByteSource>, std::string> SystemInput::open(const std::string &name) {
    if (name == "-") {
        return std::make_unique<FileSource>(StandardInputBytes(), false);
    }
    errno = 0;
    std::FILE *file = OpenForReading(name);
    if (file == nullptr) {
        return std::string(std::strerror(errno != 0 ? errno : ENOENT));
    }
    return std::make_unique<FileSource>(file, true);
}

} // namespace hourvane::cli
