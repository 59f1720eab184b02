/*
 * Registers benchmarks with the library and keeps one list of the targets their figures are held
 * to. Static initializers in the benchmark files fill it through Compare before main runs, and the
 * summary walks it afterwards.
 */
#include "figures.h"

namespace hourvane::bench {
namespace {

// Built on the first call, so the list exists whichever file's initializer registers first.
std::vector<Expectation> &Registry() {
    static std::vector<Expectation> expectations;
    return expectations;
}

} // namespace

bool Compare(const std::string &figure, Body body, const std::vector<Baseline> &baselines,
             double mostNanoseconds) {
    Expectation expectation{figure, {}, {}, mostNanoseconds};
    benchmark::RegisterBenchmark(figure.c_str(), body);
    for (const Baseline &baseline : baselines) {
        const std::string name = figure + "/baseline:" + baseline.name;
        benchmark::RegisterBenchmark(name.c_str(), baseline.body);
        // The two vectors grow together: index i is one baseline and its ratio.
        expectation.baselines.push_back(name);
        expectation.mostRatios.push_back(baseline.mostRatio);
    }
    Registry().push_back(expectation);
    return true;
}

bool Limit(const std::string &figure, Body body, double mostNanoseconds) {
    benchmark::RegisterBenchmark(figure.c_str(), body);
    Registry().push_back({figure, {}, {}, mostNanoseconds});
    return true;
}

const std::vector<Expectation> &Expectations() {
    return Registry();
}

} // namespace hourvane::bench
