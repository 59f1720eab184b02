#!/usr/bin/env bash
# Start-up time and memory of hourvane beside minimal Qt Widgets windows, on a
# virtual X server (Xvfb, no window manager), measured from outside by
# hourvane_startup_probe: from exec until the window is mapped and painted,
# and the peak resident memory (VmHWM) after a second of idle. Each program
# runs RUNS times (default 9), interleaved, after one untimed warm-up run;
# the medians and their ratios are printed. Release build in build-bench/.
#
#   bench/startup.sh [RUNS]
#
# Exits with 1 when a target (start-up 1.3x, memory 1.2x of the "Hello
# world!" baseline) is missed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-bench"
runs=${1:-9}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One probe run: prints "painted_ms vmhwm_kb", and the window size as
# "width height" on the third and fourth fields.
probe() {
    "$build/bench/hourvane_startup_probe" "$@" |
        sed -E 's/.*painted_ms=([0-9.]+) vmhwm_kb=([0-9]+).* width=([0-9]+) height=([0-9]+)/\1 \2 \3 \4/'
}

measure() {
    local work
    work=$(mktemp -d)
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR

    local program=("$build/src/app/hourvane")
    local size
    size=$(probe "Hourvane v2" "${program[@]}" | awk '{ print $3, $4 }') # warm-up
    local hello=("$build/bench/hourvane_baseline_window" $size)
    local empty=("$build/bench/hourvane_baseline_window" $size empty)
    probe "Baseline window" "${hello[@]}" >/dev/null
    probe "Baseline window" "${empty[@]}" >/dev/null

    for ((i = 0; i < runs; i++)); do
        probe "Hourvane v2" "${program[@]}" >>"$work/hourvane"
        probe "Baseline window" "${hello[@]}" >>"$work/hello"
        probe "Baseline window" "${empty[@]}" >>"$work/empty"
    done

    local name ms kb
    declare -A start memory
    for name in hourvane hello empty; do
        start[$name]=$(awk '{ print $1 }' "$work/$name" | median)
        memory[$name]=$(awk '{ print $2 }' "$work/$name" | median)
    done
    rm -rf "$work"

    echo "Start-up and memory under Xvfb, window ${size/ /x} px, medians of $runs runs"
    printf '%-44s %12s %12s\n' program "painted ms" "VmHWM MiB"
    printf '%-44s %12.1f %12.1f\n' "hourvane" "${start[hourvane]}" "$(awk -v k="${memory[hourvane]}" 'BEGIN { print k / 1024 }')"
    printf '%-44s %12.1f %12.1f\n' 'baseline: Qt "Hello world!" button' "${start[hello]}" "$(awk -v k="${memory[hello]}" 'BEGIN { print k / 1024 }')"
    printf '%-44s %12.1f %12.1f\n' "baseline: empty QWidget (loads no font)" "${start[empty]}" "$(awk -v k="${memory[empty]}" 'BEGIN { print k / 1024 }')"
    awk -v hs="${start[hourvane]}" -v hm="${memory[hourvane]}" \
        -v bs="${start[hello]}" -v bm="${memory[hello]}" \
        -v es="${start[empty]}" -v em="${memory[empty]}" 'BEGIN {
        s = hs / bs; m = hm / bm
        printf "hourvane / Hello world!: start-up %.2fx (target 1.3x) %s, memory %.2fx (target 1.2x) %s\n",
            s, (s <= 1.3 ? "ok" : "MISSED"), m, (m <= 1.2 ? "ok" : "MISSED")
        printf "hourvane / empty QWidget: start-up %.2fx, memory %.2fx\n", hs / es, hm / em
        exit (s <= 1.3 && m <= 1.2) ? 0 : 1
    }'
}

if [ "${1:-}" = "--under-xvfb" ]; then
    runs=$2
    measure
    exit
fi

source "$root/scripts/packages.sh"
hourvane_ensure_packages "${HOURVANE_BUILD_PACKAGES[@]}" "${HOURVANE_BENCH_PACKAGES[@]}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DHOURVANE_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target hourvane hourvane_baseline_window hourvane_startup_probe
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --under-xvfb "$runs"
