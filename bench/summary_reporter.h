#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace hourvane::bench {

// The console report, followed by a summary that sets each figure beside its
// baselines: the times, their ratio and the target.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter()
        : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    // Whether every target was met; known after Finalize.
    bool allMet() const { return allMet_; }

private:
    std::map<std::string, double> nanoseconds_;
    bool allMet_ = true;
};

} // namespace hourvane::bench
