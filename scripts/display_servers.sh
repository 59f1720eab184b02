# shellcheck shell=bash disable=SC2034 # the callers read the variables set here
# Sourced where display servers of their own are needed: the window tests on
# real displays (tests/app/support/real_display.sh), the Windows program's
# tests under Wine (scripts/windows-package.sh) and the program on a virtual
# display (scripts/run.sh --virtual-display). Each server starts in the
# background of the calling shell and takes clients when its function
# returns; every server picks a display, socket or port no other run uses,
# so runs can go side by side.
#
#   hourvane_servers_folder NAME   first: the folder of the servers' logs and
#                                  sockets, and the traps that end them all
#   hourvane_start_xvfb            then any of these, in order
#   hourvane_start_openbox
#   hourvane_start_weston
#   hourvane_start_vnc

# The servers started, in order.
hourvane_servers=()

# hourvane_servers_folder NAME: makes HOURVANE_SERVERS_DIR, a folder of mode
# 0700 (as Wayland requires of XDG_RUNTIME_DIR) for the servers' logs and
# sockets, and sets the traps that stop the servers and remove the folder
# whatever way the shell ends, a signal ending it with the signal's status.
# A caller with more to end sets an EXIT trap of its own that ends with
# hourvane_end_servers.
hourvane_servers_folder() {
    HOURVANE_SERVERS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/hourvane-$1.XXXXXX")
    trap hourvane_end_servers EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# Stops the servers, the last started first, and removes their folder.
hourvane_end_servers() {
    local i
    for ((i = ${#hourvane_servers[@]} - 1; i >= 0; i--)); do
        kill "${hourvane_servers[i]}" 2>/dev/null || true
    done
    for i in "${hourvane_servers[@]}"; do
        wait "$i" 2>/dev/null || true
    done
    hourvane_servers=()
    rm -rf "$HOURVANE_SERVERS_DIR"
}

# hourvane_wait_for LOG TEST FILE: waits until `test TEST FILE` holds, the
# sign that the server started last takes clients, or fails with its LOG if
# it stops first.
hourvane_wait_for() {
    local log=$1 test=$2 file=$3
    until test "$test" "$file"; do
        if ! kill -0 "${hourvane_servers[-1]}" 2>/dev/null; then
            echo "the server of $log stopped before it was ready:" >&2
            cat "$log" >&2
            return 1
        fi
        sleep 0.02
    done
}

# A virtual X server of 1280x1024 pixels at 96 dpi, without TCP. Sets
# HOURVANE_XVFB_DISPLAY (":N").
hourvane_start_xvfb() {
    local dir=$HOURVANE_SERVERS_DIR
    # Xvfb writes the number of the display it chose once it takes clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
        3>"$dir/xvfb.display" 2>"$dir/xvfb.log" &
    hourvane_servers+=($!)
    hourvane_wait_for "$dir/xvfb.log" -s "$dir/xvfb.display" || return
    HOURVANE_XVFB_DISPLAY=:$(<"$dir/xvfb.display")
}

# The openbox window manager, with its own default settings (not the
# user's), on the X display DISPLAY names, as on a light desktop.
hourvane_start_openbox() {
    local dir=$HOURVANE_SERVERS_DIR
    # openbox runs the startup command once it manages the screen.
    XDG_CONFIG_HOME=$dir/openbox-config XDG_CACHE_HOME=$dir/openbox-cache \
        openbox --sm-disable --startup "touch $dir/openbox.ready" >"$dir/openbox.log" 2>&1 &
    hourvane_servers+=($!)
    hourvane_wait_for "$dir/openbox.log" -e "$dir/openbox.ready"
}

# A headless weston, Wayland's reference compositor, with its desktop shell,
# on an output of 1280x1024 that it draws with its CPU renderer, its socket
# in HOURVANE_SERVERS_DIR (to be the clients' XDG_RUNTIME_DIR). Sets
# HOURVANE_WESTON_SOCKET.
hourvane_start_weston() {
    local dir=$HOURVANE_SERVERS_DIR
    HOURVANE_WESTON_SOCKET=wayland-hourvane
    # Without a renderer the headless output shows nothing; --debug lets
    # weston-screenshooter, a client like any other, take its picture (and
    # makes weston warn so on its standard error, which goes to its log).
    XDG_RUNTIME_DIR=$dir weston --backend=headless-backend.so --use-pixman --debug \
        --shell=desktop-shell.so --socket="$HOURVANE_WESTON_SOCKET" --width=1280 --height=1024 \
        --idle-time=0 --no-config --log="$dir/weston.log" 2>>"$dir/weston.log" &
    hourvane_servers+=($!)
    hourvane_wait_for "$dir/weston.log" -S "$dir/$HOURVANE_WESTON_SOCKET"
}

# A VNC server (x11vnc) that shows the X display DISPLAY names to viewers on
# this machine alone, without a password, on the first free port from 5900
# on. Sets HOURVANE_VNC_PORT.
hourvane_start_vnc() {
    local dir=$HOURVANE_SERVERS_DIR
    # It writes "PORT=N" into the flag file once it listens.
    x11vnc -display "$DISPLAY" -localhost -nopw -forever -shared -flag "$dir/vnc.port" \
        -o "$dir/vnc.log" >/dev/null 2>&1 &
    hourvane_servers+=($!)
    hourvane_wait_for "$dir/vnc.log" -s "$dir/vnc.port" || return
    HOURVANE_VNC_PORT=$(<"$dir/vnc.port")
    HOURVANE_VNC_PORT=${HOURVANE_VNC_PORT#PORT=}
}
