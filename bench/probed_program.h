#pragma once

// What the start-up probes share: the program they start, their clock, and
// the line they print once it has painted.

#include <chrono>
#include <sys/types.h>

namespace hourvane::bench {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start);

// How long a probe waits for the first drawing into the window, and how long
// without drawing after it ends the first paint (Qt flushes a whole window at
// once, sometimes twice in quick succession).
inline constexpr std::chrono::seconds kFirstPaintWait{20};
inline constexpr std::chrono::milliseconds kPaintSettle{100};

// A program started by a probe, ended (SIGTERM, then reaped) when the probe
// is done with it.
class ProbedProgram {
public:
    // Starts argv[0] with its arguments. With `traceTo`, the program's
    // standard error goes into a pipe whose reading end `*traceTo` receives.
    ProbedProgram(char **argv, int *traceTo = nullptr);
    ~ProbedProgram();
    ProbedProgram(const ProbedProgram &) = delete;
    ProbedProgram &operator=(const ProbedProgram &) = delete;

    bool started() const { return pid_ > 0; }
    // True once the program has ended on its own.
    bool ended();
    // The peak and the present resident memory in kB, -1 if unknown.
    long peakKilobytes() const;
    long residentKilobytes() const;

private:
    pid_t pid_ = -1;
};

// Writes why the probe gives up to standard error; returns the probe's exit
// status for it.
int Fail(const char *why);

// The probe's one line of output.
struct Measured {
    double mappedMs = -1;
    double paintedMs = -1;
    long peakKb = -1;
    long residentKb = -1;
    int width = 0;
    int height = 0;
};
void Print(const Measured &measured);

} // namespace hourvane::bench
