#!/usr/bin/env bash
# Start-up time and memory of hourvane beside minimal Qt Widgets windows and
# the peer calculators that are installed, on a virtual X server (Xvfb, no
# window manager), measured from outside by hourvane_startup_probe: from exec
# until the program's window, found by its title, is mapped and painted, and
# the peak resident memory (VmHWM) after a second of idle. Then hourvane and
# the same Qt windows again under a headless weston with its desktop shell
# (tests/app/support/real_display.sh), measured by
# hourvane_wayland_startup_probe from the program's protocol log: from exec
# until the window has committed its first frame to the compositor and no
# other follows for 100 ms, and VmHWM as before. After one untimed warm-up
# run of each, every program runs RUNS times (default 9); each round runs
# them all once, in a new random order. The medians and their ratios to the
# Qt "Hello world!" button are printed. Release build in build-bench/ (the "bench"
# preset).
#
#   bench/startup.sh [--peers] [RUNS]
#
# --peers first installs the peers' Debian packages that are missing (xcalc
# from x11-apps, speedcrunch, galculator, qalculate-gtk, gnome-calculator);
# without it, peers that are not installed are left out, one line each. The
# peers run under Xvfb only. xcalc draws with the X server's core fonts and
# its icon bitmap, which a Debian desktop has (xfonts-base, xbitmaps) and a
# bare Xvfb lacks; without them it starts faster than it would for a user, so
# they come with it.
#
# Under weston, hourvane runs once more with
# QT_WAYLAND_DISABLE_WINDOWDECORATION=1, Qt's switch that keeps EGL and Mesa
# out of the process, and Qt's own title bars with them (docs/wayland.md).
#
# Exits with 1 when a target is missed: hourvane's start-up at most 1.2x and
# its memory at most 1.15x the "Hello world!" baseline's on either display
# server, and its start-up below every measured peer's.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-bench"

# The peers: name, window title, command and Debian packages, one a line.
peer_table() {
    cat <<'EOF'
xcalc|Calculator|xcalc|x11-apps xbitmaps xfonts-base
SpeedCrunch|SpeedCrunch|speedcrunch|speedcrunch
galculator|galculator|galculator|galculator
qalculate-gtk|Qalculate!|qalculate-gtk|qalculate-gtk
gnome-calculator|Calculator|gnome-calculator|gnome-calculator
EOF
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One probe run: prints "painted_ms vmhwm_kb width height". What the
# programs write goes to the log ($log), not between the figures.
probe() {
    "$build/bench/$probe_program" "$@" 2>>"$log" |
        sed -n -E 's/.*painted_ms=([0-9.]+) vmhwm_kb=([0-9]+).* width=([0-9]+) height=([0-9]+)/\1 \2 \3 \4/p'
}

# measure() DISPLAY RESULTS RUNS [PEER...], each peer as NAME|TITLE|COMMAND;
# DISPLAY is x11 (under Xvfb) or wayland (under weston, no peers). The x11
# run writes the size of hourvane's window into RESULTS/size, at which the
# wayland run shows the baselines.
measure() {
    local display=$1 results=$2 runs=$3
    shift 3
    local work
    work=$(mktemp -d)
    log="$work/programs.log"
    local where
    if [ "$display" = wayland ]; then
        probe_program=hourvane_wayland_startup_probe
        where="a headless weston (desktop shell, pixman renderer)"
        # The compositor's socket stays where it is while the runtime folder
        # below replaces the one it was made in.
        case $WAYLAND_DISPLAY in
        /*) ;;
        *) export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ;;
        esac
    else
        probe_program=hourvane_startup_probe
        where="Xvfb (no window manager)"
        unset QT_QPA_PLATFORM
    fi
    # A throwaway home and runtime folder, the same for every program: the
    # warm-up run writes what a first start writes, and the user's own
    # settings are neither read nor changed.
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset QT_SCALE_FACTOR

    local size
    if [ "$display" = wayland ]; then
        size=$(cat "$results/size")
    else
        size=$(probe "Hourvane v2" "$build/src/app/hourvane" | awk '{ print $3, $4 }')
        echo "$size" >"$results/size"
    fi
    if [ -z "$size" ]; then
        echo "startup: hourvane did not paint its window:" >&2
        tail -n 3 "$log" >&2
        return 1
    fi
    declare -A label title command
    local programs=(hourvane hello empty)
    label[hourvane]="hourvane"
    label[hello]='Qt "Hello world!" button (baseline)'
    label[empty]="empty QWidget, loads no font (baseline)"
    if [ "$display" = wayland ]; then
        # What Qt's one switch that keeps EGL out costs and saves: without
        # its own title bars, Qt never asks EGL whether it may draw them.
        programs+=(bare)
        label[bare]="hourvane, QT_WAYLAND_DISABLE_WINDOWDECORATION=1"
    fi
    local i=0 peer name
    for peer in "$@"; do
        IFS='|' read -r name title[peer$i] command[peer$i] <<<"$peer"
        label[peer$i]=$name
        programs+=("peer$i")
        i=$((i + 1))
    done

    run() {
        case $1 in
        hourvane) probe "Hourvane v2" "$build/src/app/hourvane" ;;
        bare) QT_WAYLAND_DISABLE_WINDOWDECORATION=1 probe "Hourvane v2" "$build/src/app/hourvane" ;;
        hello) probe "Baseline window" "$build/bench/hourvane_baseline_window" $size ;;
        empty) probe "Baseline window" "$build/bench/hourvane_baseline_window" $size empty ;;
        *) probe "${title[$1]}" "${command[$1]}" ;;
        esac
    }

    local id round
    for id in "${programs[@]}"; do
        run "$id" >/dev/null # warm-up
    done
    for ((round = 0; round < runs; round++)); do
        for id in $(printf '%s\n' "${programs[@]}" | shuf); do
            run "$id" >>"$work/$id" ||
                { echo "startup: a run of ${label[$id]} failed:" && tail -n 3 "$log"; } >&2
        done
    done

    echo "Start-up and memory under $where, window ${size/ /x} px for" \
        "hourvane and the baselines, medians of $runs interleaved runs in random order"
    local rows="$work/rows" kind
    for id in "${programs[@]}"; do
        case $id in
        hourvane) kind=own ;;
        hello) kind=hello ;;
        empty | bare) kind=baseline ;;
        *) kind=peer ;;
        esac
        printf '%s\t%s\t%s\t%s\n' "$(awk '{ print $1 }' "$work/$id" | median)" \
            "$(awk '{ print $2 }' "$work/$id" | median)" "$kind" "${label[$id]}" >>"$rows"
    done
    # Rows in order of start-up, with their ratios to "Hello world!".
    local status=0
    sort -t $'\t' -k 1,1g "$rows" | awk -F '\t' '
        { ms[NR] = $1; kb[NR] = $2; kind[NR] = $3; name[NR] = $4
          if ($3 == "hello") hello = NR
          if ($3 == "own") own = NR }
        END {
            peers = 0
            for (r = 1; r <= NR; r++)
                if (kind[r] == "peer") peers++
            printf "%-48s %11s %10s %13s %13s\n", "program", "start-up ms", "VmHWM MiB", "start-up vs", "memory vs"
            printf "%-48s %11s %10s %13s %13s\n", "", "", "", "Hello world!", "Hello world!"
            for (r = 1; r <= NR; r++)
                printf "%-48s %11.1f %10.1f %12.2fx %12.2fx\n", name[r], ms[r], kb[r] / 1024, ms[r] / ms[hello], kb[r] / kb[hello]
            s = ms[own] / ms[hello]; m = kb[own] / kb[hello]
            below = ""
            for (r = 1; r <= NR; r++)
                if (kind[r] == "peer" && ms[r] <= ms[own]) below = below " " name[r]
            printf "hourvane / Hello world!: start-up %.2fx (target 1.2x) %s, memory %.2fx (target 1.15x) %s\n",
                s, (s <= 1.2 ? "ok" : "MISSED"), m, (m <= 1.15 ? "ok" : "MISSED")
            if (peers)
                printf "hourvane faster than every peer measured: %s\n", (below == "" ? "ok" : "MISSED, not faster than" below)
            exit (s <= 1.2 && m <= 1.15 && below == "") ? 0 : 1
        }' || status=$?
    rm -rf "$work"
    return "$status"
}

if [ "${1:-}" = "--under" ]; then
    shift
    measure "$@"
    exit
fi

install_peers=false
if [ "${1:-}" = "--peers" ]; then
    install_peers=true
    shift
fi
runs=${1:-9}

source "$root/scripts/packages.sh"
hourvane_ensure_packages "${HOURVANE_BUILD_PACKAGES[@]}" "${HOURVANE_BENCH_PACKAGES[@]}"
if $install_peers; then
    read -ra peer_packages <<<"$(peer_table | cut -d '|' -f 4 | tr '\n' ' ')"
    hourvane_ensure_packages "${peer_packages[@]}" || echo "startup: some peer packages could not be installed"
fi
peers=()
while IFS='|' read -r name title command package_list; do
    read -ra packages <<<"$package_list"
    if command -v "$command" >/dev/null && [ -z "$(hourvane_missing_packages "${packages[@]}")" ]; then
        peers+=("$name|$title|$command")
    else
        echo "$name left out: not installed (Debian packages $package_list; bench/startup.sh --peers installs them)"
    fi
done < <(peer_table)

# Presets are read from the current directory.
(cd "$root" && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target hourvane hourvane_baseline_window \
        hourvane_startup_probe hourvane_wayland_startup_probe)
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$0" --under x11 "$results" "$runs" "${peers[@]}" || status=$?
echo
if [ -s "$results/size" ]; then
    "$root/tests/app/support/real_display.sh" wayland \
        "$0" --under wayland "$results" "$runs" || status=$?
fi
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
exit "$status"
