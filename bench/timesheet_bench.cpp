// The Timesheet over a long sheet: a file of 10^6 rows, dated and in date
// order, four to a day, some across midnight, with breaks, notes, tabs, a
// Windows line end and a row that is not counted, each read and totalled
// with rounding to 15 minutes and daily and weekly overtime, beside reading
// the same file with std::getline alone. Memory: the heap held once every
// row is in (the tally, which only grows, so this is its peak, with the
// stream's buffer and the line), per row, by mallinfo2, and the process's
// peak resident memory after the run.

#include "figures.h"
#include "sum/sum_limits.h"
#include "timesheet/sheet_row.h"
#include "timesheet/sheet_rules.h"
#include "timesheet/sheet_tally.h"
#include "timesheet/sheet_texts.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <system_error>
#include <variant>

namespace hourvane::bench {
namespace {

// Four days of rows; each is written after its day's date. The eleventh
// has a hyphen with a blank on one side only and is not counted.
constexpr std::array<std::string_view, 16> kRowsAfterDate = {
    " 08:00 12:00",    " 12:30 17:15 15m # client visit",
    " 18:00-19:30",    " 22:30 06:15 30m # night shift",
    " 9am - 5pm 1h",   "\t07:45\t16:10\t0:45\r",
    " 0930 1245",      " 13:15 17:40 # notes, with a comma",
    " 7:00 15:30 30m", " 16:00 24:00",
    " 9:00 -17:00",    " 10:00 14:00 .5h",
    " 06:00 10:00",    " 10:15 14:45 1h 15m # long lunch",
    " 15:00 18:00",    " 11:00 11:45 # a short one",
};
constexpr std::size_t kRowsPerDay = 4;
static_assert(kRowsAfterDate.size() % kRowsPerDay == 0);

constexpr std::size_t kFileRows = 1'000'000;
// Monday 5 January 2026; 250,000 days on it is still within year 3000.
constexpr Date kFirstDay = *Date::Of({2026, 1, 5});
static_assert(kFirstDay.serialDay() + kFileRows / kRowsPerDay < kLastDate.serialDay());

// As the command line is asked: --round 15 --daily 8h --weekly 40h.
constexpr SheetRules kRules{
    .rounding = {15, RoundingMode::Nearest},
    .overtime = {8 * kMicrosecondsPerHour, 40 * kMicrosecondsPerHour},
};

std::string DateText(Date date) {
    char text[40]; // any int16 year, int month and int16 day
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

// The file of 10^6 rows, written on first use and removed at exit.
class SheetFile {
public:
    SheetFile()
        : path_(std::filesystem::temp_directory_path() / "hourvane_timesheet_bench.txt") {
        std::ofstream out(path_, std::ios::binary);
        std::string date;
        for (std::size_t i = 0; i < kFileRows; ++i) {
            if (i % kRowsPerDay == 0) {
                date = DateText(*Date::OfSerialDay(kFirstDay.serialDay() +
                                                   static_cast<SerialDay>(i / kRowsPerDay)));
            }
            out << date << kRowsAfterDate[i % kRowsAfterDate.size()] << '\n';
        }
    }
    ~SheetFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    SheetFile(const SheetFile &) = delete;
    SheetFile &operator=(const SheetFile &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path &FilePath() {
    static const SheetFile file;
    return file.path();
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

double PeakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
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

// The first half of reading a row: the line split into its fields, which
// are not read.
void SplitAlone(benchmark::State &state) {
    const std::filesystem::path &path = FilePath();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::size_t split = 0;
        while (std::getline(in, line)) {
            split += std::holds_alternative<RowFields>(SplitRowLine(line)) ? 1 : 0;
        }
        benchmark::DoNotOptimize(split);
    }
}

// What the command line does once the sheet's text is decoded: each row
// read and put in the tally, and the texts of the totals.
void ReadAndTallyFile(benchmark::State &state) {
    const std::filesystem::path &path = FilePath();
    std::size_t heldBytes = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        std::ifstream in(path, std::ios::binary);
        std::string line;
        SheetTally tally(kRules);
        std::size_t notCounted = 0;
        while (std::getline(in, line)) {
            const RowReading reading = ReadRowLine(line);
            tally.add(reading);
            notCounted += std::holds_alternative<RowRefusal>(reading) ? 1 : 0;
        }
        benchmark::DoNotOptimize(ShowTotals(tally.totals()));
        benchmark::DoNotOptimize(notCounted);
        heldBytes = HeapInUse() - before;
    }
    state.counters["held_bytes_per_row"] =
        static_cast<double>(heldBytes) / static_cast<double>(kFileRows);
    state.counters["peak_rss_MiB"] = PeakResidentMebibytes();
}

// Reading and totalling may add at most twice the time of the plain read:
// 3x in all.
const bool kRegistered = Compare(
    "Timesheet, 10^6 rows read and totalled", ReadAndTallyFile,
    {{"std::getline alone", GetlineAlone, 3.0}, {"std::getline and SplitRowLine", SplitAlone, 0}});

} // namespace
} // namespace hourvane::bench
