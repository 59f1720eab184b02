// Measures a program's start-up on a Wayland compositor: the time from exec
// until its window with a given title first hands the compositor a frame and
// that first paint has ended, and the process's peak resident memory after a
// second of idle.
//
//   hourvane_wayland_startup_probe TITLE PROGRAM [ARGUMENTS...]
//
// A Wayland client cannot watch another client's windows, so the probe reads
// the program's own protocol log instead: libwayland writes every request to
// standard error when WAYLAND_DEBUG=client is set, which the probe sets for
// the program and reads through a pipe. The titled window is the xdg
// toplevel given that title; "mapped" is the first commit of its surface
// with a buffer attached, "painted" the last such commit before 100 ms pass
// without any (as on X11). Writing the log costs the program a few
// microseconds per request, some 150 of them until the first frame. Lines
// that are not protocol log go on to standard error. Prints one line:
//   mapped_ms=... painted_ms=... vmhwm_kb=... vmrss_kb=... width=... height=...
// where width and height are those of the first frame's buffer, Qt's own
// title bar and frame included.

#include "probed_program.h"
#include "wayland_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/select.h>
#include <unistd.h>

namespace {

using hourvane::bench::Clock;
using hourvane::bench::Fail;
using hourvane::bench::MillisecondsSince;

// Reads what the program writes to standard error, line by line.
class TraceReader {
public:
    explicit TraceReader(int fd)
        : fd_(fd) {}
    ~TraceReader() { close(fd_); }
    TraceReader(const TraceReader &) = delete;
    TraceReader &operator=(const TraceReader &) = delete;

    enum class Next { Line, Timeout, End };

    // Waits up to `timeout` for the next whole line.
    Next next(std::string &line, Clock::duration timeout) {
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            const auto newline = pending_.find('\n');
            if (newline != std::string::npos) {
                line.assign(pending_, 0, newline);
                pending_.erase(0, newline + 1);
                return Next::Line;
            }
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero()) {
                return Next::Timeout;
            }
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
            timeval wait{static_cast<time_t>(micros / 1'000'000),
                         static_cast<suseconds_t>(micros % 1'000'000)};
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd_, &readable);
            if (select(fd_ + 1, &readable, nullptr, nullptr, &wait) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0) {
                return Next::End;
            }
            pending_.append(buffer, static_cast<size_t>(got));
        }
    }

private:
    int fd_;
    std::string pending_;
};

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    if (!std::getenv("WAYLAND_DISPLAY")) {
        return Fail("no Wayland display (WAYLAND_DISPLAY is not set)");
    }
    setenv("WAYLAND_DEBUG", "client", 1);

    const Clock::time_point start = Clock::now();
    int traceFd = -1;
    hourvane::bench::ProbedProgram program(argv + 2, &traceFd);
    if (!program.started()) {
        return Fail("cannot start the program");
    }
    TraceReader reader(traceFd);
    hourvane::bench::WindowTrace window(argv[1]);
    hourvane::bench::Measured measured;

    std::string line;
    for (;;) {
        const auto wait = measured.paintedMs < 0 ? Clock::duration(hourvane::bench::kFirstPaintWait)
                                                 : Clock::duration(hourvane::bench::kPaintSettle);
        const auto next = reader.next(line, wait);
        if (next == TraceReader::Next::End) {
            return Fail("the program ended before its window was painted");
        }
        if (next == TraceReader::Next::Timeout) {
            if (measured.paintedMs < 0) {
                return Fail("no painted window within 20 s");
            }
            break;
        }
        const auto request = hourvane::bench::ParseRequest(line);
        if (!request) {
            if (!line.empty() && line.front() != '[') {
                std::fprintf(stderr, "%s\n", line.c_str());
            }
            continue;
        }
        if (window.framePresented(*request)) {
            measured.paintedMs = MillisecondsSince(start);
            if (measured.mappedMs < 0) {
                measured.mappedMs = measured.paintedMs;
                measured.width = window.frameWidth();
                measured.height = window.frameHeight();
            }
        }
    }

    // The peak resident memory once the program has been idle for a second;
    // what it logs meanwhile is read, so that it never waits on a full pipe.
    const auto idleEnd = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < idleEnd &&
           reader.next(line, idleEnd - Clock::now()) != TraceReader::Next::End) {
    }
    measured.peakKb = program.peakKilobytes();
    measured.residentKb = program.residentKilobytes();
    hourvane::bench::Print(measured);
    return 0;
}
