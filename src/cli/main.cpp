#include "cli/add_commands.h"
#include "cli/command_line.h"
#include "cli/output.h"
#include "cli/system_input.h"
#include "date/civil_date.h"
#include "date/date_texts.h"
#include "platform/console_io.h"

#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#ifdef _WIN32
#include "platform/windows/wide_text.h"
#endif

namespace {

// Something went wrong that is not the input's fault: the result could
// not be written (a full disk, a closed output), or the program failed.
constexpr int kNotPrinted = 3;

// Today's date on the system clock, in local time as the window takes it,
// or the served date nearest to it: a clock set far off, or one that cannot
// be read, still gives a date the commands can count with.
hourvane::Date Today() {
    const std::time_t now = std::time(nullptr);
    // The program runs one thread, so localtime's shared result is safe.
    const std::tm *local = now == std::time_t(-1) ? nullptr : std::localtime(&now);
    if (local == nullptr) {
        return hourvane::kFirstDate;
    }
    // tm_year counts from 1900.
    constexpr long long kTmYearZero = 1900;
    return hourvane::NearestServedDate(local->tm_year + kTmYearZero, local->tm_mon + 1,
                                       local->tm_mday);
}

// The variable that names the day taken for today in place of the clock's,
// so that a script or a test gets the same answer of "today" on any day.
constexpr const char *kTodayVariable = "HOURVANE_TODAY";

// The day the variable names, written YYYY-MM-DD, or the clock's when it is
// not set; no outcome when it names no served date.
std::optional<hourvane::Date> TodayOfTheRun() {
    const char *named = std::getenv(kTodayVariable);
    if (named == nullptr) {
        return Today();
    }
    const std::optional<hourvane::DateCheck> read = hourvane::ReadIsoDate(named);
    if (!read || !std::holds_alternative<hourvane::Date>(*read)) {
        return std::nullopt;
    }
    return std::get<hourvane::Date>(*read);
}

// Runs the command line on the arguments, in UTF-8, after the program's name.
int Run(const std::vector<std::string> &arguments) {
    hourvane::StandardStreams streams;
    try {
        const std::optional<hourvane::Date> today = TodayOfTheRun();
        if (!today) {
            streams.err() << "hourvane-cli: " << kTodayVariable
                          << " is not a date from 0001-01-01 to 3000-12-31, YYYY-MM-DD\n";
            // A usage error: the day the variable names is none.
            return hourvane::cli::kUsageError;
        }
        hourvane::cli::CommandLine line;
        hourvane::cli::AddCommands(line);
        hourvane::cli::SystemInput input;
        const int status = line.run(arguments, input, *today, streams.out(), streams.err());
        if (!streams.out().flush()) {
            streams.err() << "hourvane-cli: the result could not be written\n";
            return kNotPrinted;
        }
        return status;
    } catch (const std::exception &failure) {
        streams.err() << "hourvane-cli: " << failure.what() << '\n';
        return kNotPrinted;
    }
}

} // namespace

// Windows gives a program its arguments whole only in UTF-16, to a wide
// entry point: a narrow main's are in the ANSI code page, which turns "１"
// into "1" and "日本" into "??" (a manifest's UTF-8 code page would mend
// that only from Windows 10 version 1903 on). wmain's are split by the C
// library's rules, as main's are, so quoting works as before.
#ifdef _WIN32
int wmain(int argc, wchar_t **argv) {
    return Run(hourvane::Utf8Arguments(argc, argv));
}
#else
int main(int argc, char **argv) {
    return Run(std::vector<std::string>(argc > 0 ? argv + 1 : argv, argv + argc));
}
#endif
