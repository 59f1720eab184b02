/*
 * Collects one time per benchmark while the console report runs, then prints each figure beside
 * its targets. ReportRuns fills a map from benchmark name to nanoseconds; Finalize looks up the
 * registered names in it, so it must come after the last run. A missed target clears the flag that
 * decides the program's exit code.
 */
#include "summary_reporter.h"

#include "figures.h"

#include <cstdio>
#include <ostream>

namespace hourvane::bench {
namespace {

// A row longer than 159 characters is cut short, its newline included.
std::string Line(const char *format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run> &runs) {
    // With repetitions the median stands for the figure; otherwise the one run.
    for (const Run &run : runs) {
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((single || median) && !run.error_occurred && run.iterations > 0) {
            // The accumulated time is in seconds over all iterations: 0.5 s over 1,000,000
            // iterations gives 500 ns. The run name carries no "_median" suffix, so it matches the
            // registered name.
            nanoseconds_[run.run_name.str()] =
                run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

void SummaryReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream &out = GetOutputStream();
    out << '\n'
        << Line("%-34s %10s  %-34s %10s %7s %9s\n", "figure", "ns", "beside", "ns", "ratio",
                "target");
    for (const Expectation &expectation : Expectations()) {
        const auto figure = nanoseconds_.find(expectation.figure);
        if (figure == nanoseconds_.end()) {
            continue; // filtered out of this run
        }
        const double ns = figure->second;
        if (expectation.mostNanoseconds > 0) {
            const bool met = ns <= expectation.mostNanoseconds;
            allMet_ = allMet_ && met;
            out << Line("%-34s %10.1f  %-34s %10s %7s %7s%.0f %s\n", expectation.figure.c_str(), ns,
                        "(absolute limit)", "", "", "<=", expectation.mostNanoseconds,
                        met ? "ok" : "MISSED");
        }
        for (std::size_t i = 0; i < expectation.baselines.size(); ++i) {
            const auto baseline = nanoseconds_.find(expectation.baselines[i]);
            if (baseline == nanoseconds_.end()) {
                // A baseline without a time gets no row and cannot miss a target.
                continue;
            }
            // Drops the figure and the 10 characters of "/baseline:", so
            // "ReadNumber/baseline:strtod" shows as "strtod".
            const std::string name =
                expectation.baselines[i].substr(expectation.figure.size() + 10);
            const double ratio = ns / baseline->second;
            const double most = expectation.mostRatios[i];
            // A ratio of 0 sets no target; with 2.0, a figure of 90 ns beside 50 ns gives 1.8 and
            // passes.
            const bool met = most == 0 || ratio <= most;
            allMet_ = allMet_ && met;
            const std::string target = most == 0 ? std::string("-") : Line("<=%.1fx", most);
            out << Line("%-34s %10.1f  %-34s %10.1f %6.2fx %9s %s\n", expectation.figure.c_str(),
                        ns, name.c_str(), baseline->second, ratio, target.c_str(),
                        most == 0 ? "" : (met ? "ok" : "MISSED"));
        }
    }
    out << (allMet_ ? "every target met\n" : "some targets MISSED\n");
}

} // namespace hourvane::bench
