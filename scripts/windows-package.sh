#!/usr/bin/env bash
# The whole program for 64-bit Windows: cross-built with Qt for Windows
# (scripts/windows-qt.sh, built once) into build-windows-app/, and packaged
# as an installer and a portable zip in build-windows-app/packages/:
#
#   windows-package.sh          builds and packages, and names the packages
#   windows-package.sh --test   also runs the Windows build's tests under
#                               Wine, on a virtual X display of its own
#
# A machine where its packages or Qt's sources cannot be had skips it, and
# says so in one line.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

case "${1-}" in
    "" | --test) ;;
    *)
        echo "usage: $0 [--test]" >&2
        exit 2
        ;;
esac
stage="Windows program"
build=$root/build-windows-app
mkdir -p "$build"

log=$build/packages.log
if ! unavailable=$(hourvane_stage_packages "$log" "${HOURVANE_WINDOWS_PROGRAM_PACKAGES[@]}"); then
    echo "$stage skipped: cannot install $unavailable (see $log)"
    exit 0
fi

started=$SECONDS
status=0
qt=$("$root/scripts/windows-qt.sh") || status=$?
if [ "$status" -eq 3 ]; then
    echo "$stage skipped: no Qt for Windows, its packages or sources cannot be fetched (scripts/windows-qt.sh)"
    exit 0
elif [ "$status" -ne 0 ]; then
    exit "$status"
fi

# The icon is drawn by the tool of the native build (Qt SVG is not built for
# Windows).
native=$root/build
if [ ! -f "$native/build.ninja" ]; then
    cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$native" --target hourvane_icon_png >/dev/null

jobs=$(nproc)
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DHOURVANE_BUILD_CORE_TESTS=OFF \
    -DHOURVANE_HOST_ICON_TOOL="$native/src/app/resources/hourvane_icon_png" >/dev/null
cmake --build "$build" --parallel "$jobs"
(cd "$build" && cpack -B "$build/packages" >/dev/null)
for package in "$build"/packages/*.exe "$build"/packages/*.zip; do
    echo "$stage: $package ($(du -h "$package" | cut -f1))"
done

if [ "${1-}" = --test ]; then
    # One X server for the whole run: Wine's server, which outlives its
    # programs for a moment, stays tied to the display it started with.
    exec 8< <(exec Xvfb -displayfd 7 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 7>&1 2>/dev/null)
    xvfb=$!
    read -r -t 30 display <&8 || {
        echo "$stage: the virtual X server did not start"
        exit 1
    }
    stop() {
        "$qt/lib/cmake/hourvane/wine-run.sh" "$build/wineprefix" --stop
        kill "$xvfb" 2>/dev/null || true
    }
    trap stop EXIT
    export HOURVANE_WINE_DISPLAY=:$display
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
fi
echo "$stage: done in $((SECONDS - started)) s"
