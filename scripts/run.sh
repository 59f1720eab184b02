#!/usr/bin/env bash
# Builds Hourvane v2 (the "program" workflow preset, into build/) and starts
# it:
#
#   run.sh [--virtual-display] [ARGUMENT...]
#
# --virtual-display, for a machine without a desktop: the program runs on a
# virtual X server of its own with a window manager, which a VNC server
# (x11vnc) shows to VNC viewers on this machine only; from elsewhere, through
# an SSH tunnel. Everything ends with the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/jobs.sh"

virtual=false
if [ "${1-}" = --virtual-display ]; then
    virtual=true
    shift
fi
packages=("${HOURVANE_BUILD_PACKAGES[@]}")
if $virtual; then
    packages+=("${HOURVANE_VIRTUAL_DISPLAY_PACKAGES[@]}")
fi
hourvane_ensure_packages "${packages[@]}"

# Presets are read from the current directory.
cd "$root"
cmake --workflow --preset program
program=$root/build/src/app/hourvane

if ! $virtual; then
    status=0
    "$program" "$@" || status=$?
    if [ "$status" -eq 1 ] && [ -z "${DISPLAY-}${WAYLAND_DISPLAY-}" ]; then
        echo "run.sh: on a machine without a desktop, $0 --virtual-display runs it on a" \
            "virtual display that a VNC viewer shows" >&2
    fi
    exit "$status"
fi

source "$root/scripts/display_servers.sh"
hourvane_servers_folder run
hourvane_start_xvfb
export DISPLAY=$HOURVANE_XVFB_DISPLAY
unset WAYLAND_DISPLAY
hourvane_start_openbox
hourvane_start_vnc
port=$HOURVANE_VNC_PORT
cat <<MESSAGE
Hourvane v2 runs on the virtual display $DISPLAY. To see and use it, open a
VNC viewer (for example Debian's tigervnc-viewer) on localhost:$port on this
machine; from another machine, first forward the port with
    ssh -L $port:localhost:$port $(hostname)
and open the viewer there on localhost:$port. Closing the program's main
window, or Ctrl+C here, ends the program and the display.
MESSAGE
unset QT_QPA_PLATFORM
"$program" "$@"
