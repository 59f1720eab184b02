#!/usr/bin/env bash
# Builds Hourvane v2 and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
hourvane_ensure_packages "${HOURVANE_BUILD_PACKAGES[@]}"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --target hourvane
exec "$root/build/src/app/hourvane" "$@"
