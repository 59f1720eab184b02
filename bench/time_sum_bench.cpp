// The Time Sum over long lists: a file of 10^6 lines of mixed forms read line
// by line and summed, beside reading the same file with std::getline alone;
// a full recompute of 10^5 lines as a window holds them (every line read
// again, the readings kept, the total and its texts shown); and one edited
// line taken back and read again. Memory: the heap bytes the kept readings
// take, per line, measured with mallinfo2.

#include "figures.h"
#include "sum/exact_sum.h"
#include "sum/line_reading.h"
#include "sum/show_sum.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace hourvane::bench {
namespace {

// Lines as people paste them: clock and unit forms, notes, blank lines, a
// Windows line end, a subtraction and a plain number that is not counted.
constexpr std::array<std::string_view, 16> kMixedLines = {
    "1:30:45",
    "2h 15m",
    "1.5h",
    "0:45",
    "90m",
    "45s",
    "1 hour 20 minutes",
    "3d 4h",
    "-0:10",
    "# lunch",
    "",
    "0:0:1.25",
    "7.5",
    "12:30:00\r",
    "  25m  # standup",
    "1h 30m 15.5s",
};

constexpr std::size_t kFileLines = 1'000'000;
constexpr std::size_t kWindowLines = 100'000;

std::vector<std::string> MixedLines(std::size_t count) {
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        lines.emplace_back(kMixedLines[i % kMixedLines.size()]);
    }
    return lines;
}

// The file of 10^6 lines, written on first use and removed at exit.
class MixedFile {
public:
    MixedFile()
        : path_(std::filesystem::temp_directory_path() / "hourvane_time_sum_bench.txt") {
        std::ofstream out(path_, std::ios::binary);
        for (const std::string &line : MixedLines(kFileLines)) {
            out << line << '\n';
        }
    }
    ~MixedFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    MixedFile(const MixedFile &) = delete;
    MixedFile &operator=(const MixedFile &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path &FilePath() {
    static const MixedFile file;
    return file.path();
}

void GetlineAlone(benchmark::State &state) {
    const std::filesystem::path &path = FilePath();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line)) {
            benchmark::DoNotOptimize(line.data());
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
}

// What the command line does once the list's text is decoded: each line
// read and added, and the texts of the total. The file is UTF-8 without a
// byte-order mark, which the decoder passes through as it is.
void ReadAndSumFile(benchmark::State &state) {
    const std::filesystem::path &path = FilePath();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        ExactSum sum;
        std::size_t notCounted = 0;
        while (std::getline(in, line)) {
            const LineReading reading = ReadSumLine(line);
            sum.add(reading);
            notCounted += std::holds_alternative<NotCounted>(reading) ? 1 : 0;
        }
        benchmark::DoNotOptimize(ShowSum(sum));
        benchmark::DoNotOptimize(notCounted);
    }
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// Everything a window does when every line must be read again (the plain
// numbers' unit changed, a file opened): the readings it keeps for the
// marks, the total and its texts.
void RecomputeWindow(benchmark::State &state) {
    const std::vector<std::string> lines = MixedLines(kWindowLines);
    std::size_t keptBytes = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        std::vector<LineReading> readings;
        readings.reserve(lines.size());
        ExactSum sum;
        for (const std::string &line : lines) {
            readings.push_back(ReadSumLine(line, PlainNumbers::Hours));
            sum.add(readings.back());
        }
        benchmark::DoNotOptimize(ShowSum(sum));
        keptBytes = HeapInUse() - before;
        benchmark::DoNotOptimize(readings.data());
    }
    state.counters["kept_bytes_per_line"] =
        static_cast<double>(keptBytes) / static_cast<double>(kWindowLines);
}

// The copy of each line's text that a window makes before reading it.
void CopyWindowLines(benchmark::State &state) {
    const std::vector<std::string> lines = MixedLines(kWindowLines);
    for (auto _ : state) {
        std::size_t characters = 0;
        for (const std::string &line : lines) {
            const std::string copy = line;
            benchmark::DoNotOptimize(copy.data());
            characters += copy.size();
        }
        benchmark::DoNotOptimize(characters);
    }
}

// One line of 10^5 edited: its old reading taken back, the new one added,
// the texts shown.
void EditOneLine(benchmark::State &state) {
    const std::vector<std::string> lines = MixedLines(kWindowLines);
    std::vector<LineReading> readings;
    ExactSum sum;
    for (const std::string &line : lines) {
        readings.push_back(ReadSumLine(line));
        sum.add(readings.back());
    }
    constexpr std::array<std::string_view, 4> kEdits = {"1h 30", "1h 30m", "1:3", "1:30"};
    Cycle edits(kEdits);
    std::size_t edited = 0;
    for (auto _ : state) {
        LineReading &kept = readings[edited];
        sum.remove(kept);
        kept = ReadSumLine(edits.next());
        sum.add(kept);
        benchmark::DoNotOptimize(ShowSum(sum));
        edited = edited + 1 == readings.size() ? 0 : edited + 1;
    }
}

// Summing may add at most twice the time of the plain read: 3x in all. A
// full recompute must stay below 10 ms for the window to do it on each edit.
const bool kRegistered = Compare("Time Sum, 10^6 lines read and summed", ReadAndSumFile,
                                 {{"std::getline alone", GetlineAlone, 3.0}}) &&
                         Compare("Time Sum, recompute 10^5 lines", RecomputeWindow,
                                 {{"copying each line", CopyWindowLines, 0}}, 10'000'000) &&
                         Limit("Time Sum, one line edited", EditOneLine, 1000);

} // namespace
} // namespace hourvane::bench
