#!/usr/bin/env bash
# Runs a Windows program under Wine:
#   wine-run.sh PREFIX PROGRAM [ARGUMENT...]
# PREFIX is a Wine prefix of the build's own. It is created on first use,
# once even when several programs start at the same time, and its creation
# prints nothing unless it fails. Wine's own diagnostics are switched off.
# Programs run without a display, so no window can open and the prefix is
# created without the dialog it would otherwise show; a Qt program, which
# Wine ends without one even on Qt's offscreen platform, gets the X display
# HOURVANE_WINE_DISPLAY names (a virtual one of the caller's).
#   wine-run.sh PREFIX --stop
# ends the prefix's Wine server and every program still running in it.
set -euo pipefail

# Wine takes only an absolute path for its prefix.
prefix=$(realpath -m -- "$1")
shift

wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || true)
[ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver

if [ ! -x "$wine" ]; then
    echo "wine-run.sh: Wine is not installed (Debian's wine64 and wine64-preloader)" >&2
    exit 1
fi

export WINEPREFIX=$prefix
export WINEDEBUG=-all
# Neither .NET nor the HTML engine are needed; Wine would offer to install them.
# Its menu builder would copy the Start-menu entries an installer makes into
# the desktop of the machine's user.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
if [ -n "${HOURVANE_WINE_DISPLAY-}" ]; then
    export DISPLAY=$HOURVANE_WINE_DISPLAY
fi

if [ "${1-}" = --stop ]; then
    [ -d "$prefix" ] && "$wineserver" -k 2>/dev/null || true
    exit 0
fi

# One program at a time gets here, so the prefix is made once and one server
# session is begun once, even when several programs start together. What is
# started here must not inherit the lock (descriptor 9), or it would hold it.
ready=$prefix/.hourvane-ready
mkdir -p "$(dirname "$prefix")"
(
    flock 9
    if [ ! -e "$ready" ]; then
        # Anything there is left from a creation that failed.
        rm -rf "$prefix"
        mkdir "$prefix"
    fi
    # Debian's Wine starts its server without persistence (-p0): it ends with
    # the last program, and the next program waits seconds for a new one. This
    # server stays five seconds after the last program, so it serves a whole
    # test run; where a server already runs, it returns at once.
    fresh=false
    if "$wineserver" -p5 2>/dev/null 9>&-; then
        fresh=true
    fi
    if [ ! -e "$ready" ]; then
        log=$prefix.log
        if ! "$wine" wineboot -i </dev/null >"$log" 2>&1 9>&-; then
            echo "wine-run.sh: could not create the Wine prefix $prefix:" >&2
            cat "$log" >&2
            exit 1
        fi
        touch "$ready"
    elif $fresh; then
        # The first program of a session starts Wine's own background
        # programs, which keep its output open until the session ends; started
        # here, they hold nothing of the caller's, and a test's output closes
        # when the test ends.
        "$wine" wineboot </dev/null >/dev/null 2>&1 9>&- || true
    fi
) 9>"$prefix.lock"

exec "$wine" "$@"
