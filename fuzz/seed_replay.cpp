// Feeds every seed file of the folders named on the command line to the fuzz
// target linked with it, one file at a time in the order of their names, as
// libFuzzer does before it fuzzes: each input in a heap block of exactly its
// size, so that a sanitizer sees a read past its end. The target traps on a
// broken invariant; the name of the file it was fed is printed first.
// Exit status 0 when every file passed, 1 when a folder cannot be read or
// holds no file, 2 on wrong usage.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The regular files of the folder, sorted; none when it cannot be read.
std::vector<fs::path> SeedFiles(const fs::path &folder, std::error_code &error) {
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file()) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool Feed(const fs::path &file) {
    std::printf("%s\n", file.string().c_str());
    std::fflush(stdout);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", file.string().c_str());
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto input = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), input.get());
    LLVMFuzzerTestOneInput(input.get(), bytes.size());
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER...\n", argv[0]);
        return 2;
    }
    std::size_t fed = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        const std::vector<fs::path> files = SeedFiles(argv[i], error);
        if (error || files.empty()) {
            std::fprintf(stderr, "no seed files in %s%s%s\n", argv[i], error ? ": " : "",
                         error ? error.message().c_str() : "");
            return 1;
        }
        for (const fs::path &file : files) {
            if (!Feed(file)) {
                return 1;
            }
            ++fed;
        }
    }
    std::printf("%zu seed files passed\n", fed);
    return 0;
}
