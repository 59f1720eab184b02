#include "probed_program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace hourvane::bench {
namespace {

long StatusKilobytes(pid_t pid, const char *field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
        }
    }
    return -1;
}

} // namespace

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

ProbedProgram::ProbedProgram(char **argv, int *traceTo) {
    int pipeEnds[2] = {-1, -1};
    if (traceTo && pipe(pipeEnds) != 0) {
        std::perror("startup_probe: pipe");
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        if (traceTo) {
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        execvp(argv[0], argv);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    if (traceTo) {
        close(pipeEnds[1]);
        *traceTo = pipeEnds[0];
    }
}

ProbedProgram::~ProbedProgram() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool ProbedProgram::ended() {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
    }
    return pid_ <= 0;
}

long ProbedProgram::peakKilobytes() const {
    return StatusKilobytes(pid_, "VmHWM");
}

long ProbedProgram::residentKilobytes() const {
    return StatusKilobytes(pid_, "VmRSS");
}

int Fail(const char *why) {
    std::fprintf(stderr, "startup_probe: %s\n", why);
    return 1;
}

void Print(const Measured &measured) {
    std::printf("mapped_ms=%.1f painted_ms=%.1f vmhwm_kb=%ld vmrss_kb=%ld width=%d height=%d\n",
                measured.mappedMs, measured.paintedMs, measured.peakKb, measured.residentKb,
                measured.width, measured.height);
}

} // namespace hourvane::bench
