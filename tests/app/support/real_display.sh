#!/usr/bin/env bash
# real_display.sh DISPLAY COMMAND...: runs COMMAND on a display server of its
# own, started here and stopped whatever way COMMAND ends, and exits with
# COMMAND's status. DISPLAY is one of
#   x11      a virtual X server (Xvfb, 1280x1024 at 96 dpi) managed by the
#            openbox window manager, as on a light desktop;
#   wayland  a headless weston, Wayland's reference compositor, with its
#            desktop shell, on an output of 1280x1024 that it draws with its
#            CPU renderer; weston-screenshooter takes pictures of it.
# Each server picks a display or socket name no other run uses, so tests can
# run side by side.
set -u
display=${1:?usage: real_display.sh x11|wayland COMMAND...}
shift
# shellcheck source=../../../scripts/display_servers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/display_servers.sh"
hourvane_servers_folder display

case $display in
x11)
    hourvane_start_xvfb || exit 1
    export DISPLAY=$HOURVANE_XVFB_DISPLAY
    hourvane_start_openbox || exit 1
    export QT_QPA_PLATFORM=xcb
    ;;
wayland)
    hourvane_start_weston || exit 1
    export XDG_RUNTIME_DIR=$HOURVANE_SERVERS_DIR WAYLAND_DISPLAY=$HOURVANE_WESTON_SOCKET
    export QT_QPA_PLATFORM=wayland
    # Headless weston has no seat, and Qt 6.4's Wayland text input reads the
    # seat's missing input device whenever a field takes the focus; the
    # compose input method, Qt's own, needs no seat.
    export QT_IM_MODULE=compose
    ;;
*)
    echo "real_display: no display named $display (x11 or wayland)" >&2
    exit 2
    ;;
esac

"$@"
