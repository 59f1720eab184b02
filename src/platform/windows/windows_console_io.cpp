#include "platform/console_io.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/wide_text_buffer.h"

#include <algorithm>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <optional>
#include <windows.h>

namespace hourvane {
namespace {

// At most this many characters go to the console in one call, well within
// what one call takes.
constexpr std::size_t kConsoleChunk = 8192;

// GetConsoleMode succeeds for a console's handles alone: not for a pipe, a
// file or NUL.
bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

WideTextBuffer::Writer ConsoleWriter(HANDLE console) {
    return [console](std::wstring_view text) {
        while (!text.empty()) {
            std::size_t chunk = std::min(text.size(), kConsoleChunk);
            // A character of two units goes whole into one call, as the
            // console may show each half apart as a replacement mark.
            if (chunk < text.size() && IS_HIGH_SURROGATE(text[chunk - 1])) {
                --chunk;
            }
            const auto count = static_cast<DWORD>(chunk);
            DWORD written = 0;
            if (WriteConsoleW(console, text.data(), count, &written, nullptr) == 0 ||
                written == 0) {
                return false;
            }
            text.remove_prefix(written);
        }
        return true;
    };
}

// A console shows text written as bytes in its output code page (an OEM
// code page, as 437 or 850), and the C library first reads it in the code
// page of its locale; SetConsoleOutputCP(CP_UTF8) would change the console the
// user's shell shares, for every program after this one, and still leave
// the C library's reading. Text written in UTF-16 is shown as it is,
// whatever the code pages.
class ConsoleStream {
public:
    explicit ConsoleStream(HANDLE console)
        : buffer_(ConsoleWriter(console))
        , stream_(&buffer_) {}

    std::ostream &stream() { return stream_; }

private:
    WideTextBuffer buffer_;
    std::ostream stream_;
};

} // namespace

std::FILE *OpenForReading(const std::string &name) {
    return _wfopen(ToWide(name).c_str(), L"rb");
}

std::FILE *StandardInputBytes() {
    _setmode(_fileno(stdin), _O_BINARY);
    return stdin;
}

// A pipe or a file gets the bytes of the text as they are, through the C
// library's streams; a console gets the text in UTF-16.
struct StandardStreams::Consoles {
    std::optional<ConsoleStream> out;
    std::optional<ConsoleStream> err;
};

StandardStreams::StandardStreams()
    : consoles_(std::make_unique<Consoles>())
    , out_(&std::cout)
    , err_(&std::cerr) {
    if (const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE); IsConsole(out)) {
        out_ = &consoles_->out.emplace(out).stream();
    }
    if (const HANDLE err = GetStdHandle(STD_ERROR_HANDLE); IsConsole(err)) {
        err_ = &consoles_->err.emplace(err).stream();
        // As std::cerr, written at once.
        err_->setf(std::ios::unitbuf);
    }
    err_->tie(out_);
}

StandardStreams::~StandardStreams() {
    // std::cerr outlives the console streams.
    std::cerr.tie(&std::cout);
}

} // namespace hourvane
