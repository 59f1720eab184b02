#!/usr/bin/env bash
# The whole program for 64-bit Windows: cross-built with Qt for Windows
# (scripts/windows-qt.sh, built once) into build-windows-app/, and packaged
# as an installer and a portable zip in build-windows-app/packages/ (the
# "windows-app" workflow preset):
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
source "$root/scripts/jobs.sh"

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
# The preset takes Qt for Windows from here.
export HOURVANE_WINDOWS_QT=$qt

# Presets are read from the current directory.
cd "$root"
# The icon is drawn by the tool of the native build (Qt SVG is not built for
# Windows).
cmake --workflow --preset icon-tool >"$build/icon-tool.log" || {
    cat "$build/icon-tool.log"
    exit 1
}
cmake --workflow --preset windows-app
for package in "$build"/packages/*.exe "$build"/packages/*.zip; do
    echo "$stage: $package ($(du -h "$package" | cut -f1))"
done

if [ "${1-}" = --test ]; then
    source "$root/scripts/display_servers.sh"
    hourvane_servers_folder wine-display
    # One X server for the whole run: Wine's server, which outlives its
    # programs for a moment, stays tied to the display it started with, so
    # it is ended first.
    trap '"$qt/lib/cmake/hourvane/wine-run.sh" "$build/wineprefix" --stop; hourvane_end_servers' EXIT
    hourvane_start_xvfb
    export HOURVANE_WINE_DISPLAY=$HOURVANE_XVFB_DISPLAY
    # No window manager runs on this display: Wine is told so, or it waits
    # up to two seconds for one each time a window is hidden.
    "$qt/lib/cmake/hourvane/wine-run.sh" "$build/wineprefix" \
        reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    # Wine's desktop process, started by the first program that needs it,
    # keeps that program's standard error open until the desktop closes, and
    # CTest waits for a test's output to close, up to the test's timeout.
    # Started here, the desktop holds no test's output and serves the run.
    "$qt/lib/cmake/hourvane/wine-run.sh" "$build/wineprefix" explorer.exe /desktop \
        </dev/null >/dev/null 2>&1 &
    ctest --preset windows-app
fi
echo "$stage: done in $((SECONDS - started)) s"
