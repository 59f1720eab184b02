#!/usr/bin/env bash
# Builds the benchmarks in Release (the "bench" preset, build-bench/) and
# runs them: nine repetitions of each figure and baseline, interleaved at
# random so that a slow spell of the machine does not fall on one side only,
# then a summary of the medians with the ratios and targets. Extra arguments go to Google Benchmark (for example
# --benchmark_filter=ShowNumber). Exits with 1 when a target is missed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
hourvane_ensure_packages "${HOURVANE_BUILD_PACKAGES[@]}" "${HOURVANE_BENCH_PACKAGES[@]}"

build="$root/build-bench"
# Presets are read from the current directory.
(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench --target hourvane_bench)
"$build/bench/hourvane_bench" --benchmark_repetitions=9 \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
    --benchmark_report_aggregates_only=true "$@"
