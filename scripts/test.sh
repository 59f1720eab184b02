#!/usr/bin/env bash
# Builds Hourvane v2 and runs every test; window tests run headless. Then the
# Windows code is cross-built and tested under Wine (build-windows/), and so
# is the whole Windows program with its packages (build-windows-app/), the fuzz
# targets run for a few seconds each, and last the whole suite runs again in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
hourvane_ensure_packages "${HOURVANE_BUILD_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --parallel "$jobs"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

# The Windows code path: cross-built with mingw-w64, its tests run under Wine;
# then the whole program for Windows with Qt for Windows (built once), its
# window tests, its installer and its zip under Wine.
"$root/scripts/windows-stage.sh"
"$root/scripts/windows-package.sh" --test

# Fuzzing needs Clang with libFuzzer's runtime; without them (when they cannot
# be installed) this stage is skipped with one line.
hourvane_ensure_packages "${HOURVANE_FUZZ_PACKAGES[@]}" || true
fuzzer_runtime=$("$HOURVANE_FUZZ_CXX" -print-resource-dir 2>/dev/null || true)/lib/linux/libclang_rt.fuzzer-x86_64.a
if command -v "$HOURVANE_FUZZ_CXX" >/dev/null && [ -f "$fuzzer_runtime" ]; then
    "$root/fuzz/run.sh" 3
else
    echo "fuzz: SKIPPED, $HOURVANE_FUZZ_CXX with libFuzzer (clang-14, libclang-rt-14-dev) is not available"
fi

# Presets are read from the current directory.
cd "$root"
cmake --preset sanitize
cmake --build --preset sanitize --parallel "$jobs"
ctest --preset sanitize --parallel "$jobs"
