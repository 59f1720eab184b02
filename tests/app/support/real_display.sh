#!/usr/bin/env bash
# real_display.sh DISPLAY COMMAND...: runs COMMAND on a display server of its
# own, started here and stopped whatever way COMMAND ends, and exits with
# COMMAND's status. DISPLAY is one of
#   x11      a virtual X server (Xvfb, 1280x1024 at 96 dpi) managed by the
#            openbox window manager, as on a light desktop;
#   wayland  a headless weston, Wayland's reference compositor, with its
#            desktop shell, on an output of 1280x1024.
# Each server picks a display or socket name no other run uses, so tests can
# run side by side.
set -u
display=${1:?usage: real_display.sh x11|wayland COMMAND...}
shift

# Private to this run, mode 0700 as Wayland requires of XDG_RUNTIME_DIR.
work=$(mktemp -d "${TMPDIR:-/tmp}/hourvane-display.XXXXXX")
servers=()
stop() {
    local pid
    for pid in "${servers[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# wait_for TEST FILE LOG: waits until `test TEST FILE` holds, the sign that
# the server started last takes clients, or fails with its log if it stops
# first.
wait_for() {
    local test=$1 file=$2 log=$3
    until [ "$test" "$file" ]; do
        if ! kill -0 "${servers[-1]}" 2>/dev/null; then
            echo "real_display: the $display server stopped before it was ready:" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.02
    done
}

case $display in
x11)
    # Xvfb writes the number of the display it chose once it takes clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    servers+=($!)
    wait_for -s "$work/display" "$work/xvfb.log"
    export DISPLAY=":$(cat "$work/display")"
    # The window manager's settings are its own defaults, not the user's.
    export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
    # openbox runs the startup command once it manages the screen.
    openbox --sm-disable --startup "touch $work/openbox.ready" >"$work/openbox.log" 2>&1 &
    servers+=($!)
    wait_for -e "$work/openbox.ready" "$work/openbox.log"
    export QT_QPA_PLATFORM=xcb
    ;;
wayland)
    export XDG_RUNTIME_DIR=$work
    socket=wayland-hourvane
    weston --backend=headless-backend.so --shell=desktop-shell.so --socket="$socket" \
        --width=1280 --height=1024 --idle-time=0 --no-config --log="$work/weston.log" &
    servers+=($!)
    wait_for -S "$work/$socket" "$work/weston.log"
    export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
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
