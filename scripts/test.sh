#!/usr/bin/env bash
# Builds Hourvane v2 and runs every test; window tests run headless.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
hourvane_ensure_packages "${HOURVANE_BUILD_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --parallel "$jobs"

# The Windows code path: cross-built with mingw-w64, its tests run under Wine.
"$root/scripts/windows-stage.sh"

ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"
