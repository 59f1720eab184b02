#!/usr/bin/env bash
# The Windows stage of the tests: cross-builds the core and the Win32 OS
# services with mingw-w64 (the "windows-cross" preset, without Qt) into
# build-windows/ and runs their tests under Wine, in a Wine prefix of that
# build tree. A machine where its packages cannot be installed skips it, and
# says so.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

build=$root/build-windows
mkdir -p "$build"

mapfile -t missing < <(hourvane_missing_packages "${HOURVANE_WINDOWS_PACKAGES[@]}")
if [ "${#missing[@]}" -gt 0 ]; then
    log=$build/packages.log
    if ! hourvane_ensure_packages "${missing[@]}" >"$log" 2>&1 ||
        [ -n "$(hourvane_missing_packages "${missing[@]}")" ]; then
        echo "Windows stage skipped: cannot install ${missing[*]} (see $log)"
        exit 0
    fi
    echo "Windows stage: installed ${missing[*]}"
fi

# Ends the Wine server and anything still running in the prefix, whatever
# way the stage ends.
stop_wine() {
    "$root/cmake/toolchains/wine-run.sh" "$build/wineprefix" --stop
}
trap stop_wine EXIT

jobs=$(nproc)
started=$SECONDS
(cd "$root" && cmake --preset windows-cross)
cmake --build "$build" --parallel "$jobs"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
echo "Windows stage: built and tested in $((SECONDS - started)) s"
