#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang (the "fuzz" workflow preset, into
# build-fuzz/) and runs each for SECONDS (default 60), all at once under
# CTest. Exits non-zero on any finding; the input that caused it is kept in
# build-fuzz/fuzz/findings/NAME/.
#
#   fuzz/run.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/jobs.sh"
hourvane_ensure_packages "${HOURVANE_FUZZ_PACKAGES[@]}"

# Presets are read from the current directory.
cd "$root"
HOURVANE_FUZZ_SECONDS=${1:-60} cmake --workflow --preset fuzz
