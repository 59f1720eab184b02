#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang into build-fuzz/ and runs each for
# SECONDS (default 60), all at once under CTest. Exits non-zero on any finding;
# the input that caused it is kept in build-fuzz/fuzz/findings/NAME/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
source "$root/scripts/packages.sh"
clang=$HOURVANE_FUZZ_CXX

if ! command -v "$clang" >/dev/null; then
    echo "fuzz/run.sh: $clang not found; install clang-14 and libclang-rt-14-dev" >&2
    exit 1
fi

CXX="$clang" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHOURVANE_BUILD_FUZZ=ON -DHOURVANE_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
