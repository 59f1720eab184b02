#!/usr/bin/env bash
# The Windows stage of the tests: cross-builds the core and the Win32 OS
# services with mingw-w64 (the "windows-cross" workflow preset, without Qt)
# into build-windows/ and runs their tests under Wine, in a Wine prefix of
# that build tree. A machine where its packages cannot be installed skips it, and
# says so.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/jobs.sh"

build=$root/build-windows
mkdir -p "$build"

log=$build/packages.log
if ! unavailable=$(hourvane_stage_packages "$log" "${HOURVANE_WINDOWS_PACKAGES[@]}"); then
    echo "Windows stage skipped: cannot install $unavailable (see $log)"
    exit 0
fi

# Ends the Wine server and anything still running in the prefix, whatever
# way the stage ends.
stop_wine() {
    "$root/cmake/toolchains/wine-run.sh" "$build/wineprefix" --stop
}
trap stop_wine EXIT

started=$SECONDS
# Presets are read from the current directory.
cd "$root"
cmake --workflow --preset windows-cross
echo "Windows stage: built and tested in $((SECONDS - started)) s"
