#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace hourvane::bench {

// A benchmark body: each iteration of its loop handles one input.
using Body = std::function<void(benchmark::State &)>;

// A baseline measured in the same run as a figure; `mostRatio` is how many
// times the baseline's time the figure may take (0: shown for comparison
// only).
struct Baseline {
    std::string name;
    Body body;
    double mostRatio = 0;
};

// What the summary holds a figure to.
struct Expectation {
    std::string figure;
    std::vector<std::string> baselines; // benchmark names, as registered
    std::vector<double> mostRatios;
    double mostNanoseconds = 0; // 0: no absolute limit
};

// Registers the figure and each baseline as benchmarks named "FIGURE" and
// "FIGURE/baseline:NAME", and the ratios the summary checks; a figure may be
// held to an absolute time per input as well.
bool Compare(const std::string &figure, Body body, const std::vector<Baseline> &baselines,
             double mostNanoseconds = 0);

// Registers a figure held to an absolute time per input.
bool Limit(const std::string &figure, Body body, double mostNanoseconds);

const std::vector<Expectation> &Expectations();

// Cycles through a fixed set of inputs, one per benchmark iteration, so that a
// figure is the mean time over a mix of typical values.
template <typename Inputs> class Cycle {
public:
    explicit Cycle(const Inputs &inputs)
        : inputs_(inputs) {}
    const auto &next() {
        const auto &input = inputs_[index_];
        index_ = index_ + 1 == std::size(inputs_) ? 0 : index_ + 1;
        return input;
    }

private:
    const Inputs &inputs_;
    std::size_t index_ = 0;
};

} // namespace hourvane::bench
