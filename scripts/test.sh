#!/usr/bin/env bash
# Builds Hourvane v2 and runs every test (the "default" workflow preset,
# build/); window tests run headless. The benchmarks are built in Release
# (build-bench/), not run. Then the Windows code is cross-built and
# tested under Wine (build-windows/), and so is the whole Windows program with
# its packages (build-windows-app/), the fuzz targets run for a few seconds
# each (build-fuzz/), and last the whole suite runs again in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/jobs.sh"
hourvane_ensure_packages "${HOURVANE_BUILD_PACKAGES[@]}"

# Presets are read from the current directory.
cd "$root"
cmake --workflow --preset default

# The benchmarks are built, not run (bench/run.sh runs them): a benchmark
# that no longer builds fails here like a test.
hourvane_ensure_packages "${HOURVANE_BENCH_BUILD_PACKAGES[@]}"
cmake --workflow --preset bench

# The Windows code path: cross-built with mingw-w64, its tests run under Wine;
# then the whole program for Windows with Qt for Windows (built once), its
# window tests, its installer and its zip under Wine.
"$root/scripts/windows-stage.sh"
"$root/scripts/windows-package.sh" --test

# Fuzzing needs Clang with libFuzzer's runtime; where they cannot be
# installed, this stage is skipped with one line.
log=$root/build-fuzz/packages.log
if unavailable=$(hourvane_stage_packages "$log" "${HOURVANE_FUZZ_PACKAGES[@]}"); then
    "$root/fuzz/run.sh" 3
else
    echo "fuzz: SKIPPED, cannot install $unavailable (see $log)"
fi

cmake --workflow --preset sanitize
