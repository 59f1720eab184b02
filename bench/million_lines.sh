#!/usr/bin/env bash
# The Time Sum with 10^6 pasted lines, and opened again with them as its kept
# list, beside a bare QPlainTextEdit doing the same paste and the same open,
# in one run: hourvane_million_lines_probe runs each of the four cases in a
# process of its own (one peak of resident memory each), RUNS times
# (default 5), every round the four in a new random order. The lines are
# those of bench/cli_sum.sh, 16 mixed forms in turn. Prints the medians of
# the time until the total is shown and painted, and of the peak resident
# memory (VmHWM), with the Time Sum's ratios to the bare editor; exits with
# 1 when the Time Sum takes more than 2x the time or 1.5x the memory. The
# Release build is in build-bench/ (the "bench" preset), on the offscreen
# platform.
#
#   bench/million_lines.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
build="$root/build-bench"
(cd "$root" && cmake --preset bench >/dev/null &&
    cmake --build --preset bench --target hourvane_million_lines_probe >/dev/null)
probe="$build/bench/hourvane_million_lines_probe"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN {
    split("1:30:45|2h 15m|1.5h|0:45|90m|45s|1 hour 20 minutes|3d 4h|-0:10|# lunch||0:0:1.25|7.5|12:30:00\r|  25m  # standup|1h 30m 15.5s", lines, "|")
    for (i = 0; i < 1000000; i++) print lines[i % 16 + 1]
}' >"$work/lines.txt"
echo "file: $(wc -l <"$work/lines.txt") lines, $(wc -c <"$work/lines.txt") bytes"
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"

cases="paste:time-sum paste:bare open:time-sum open:bare"
for ((round = 0; round < runs; round++)); do
    for one in $(printf '%s\n' $cases | shuf); do
        "$probe" "${one%%:*}" "${one##*:}" "$work/lines.txt" 2>/dev/null |
            sed -n -E "s/ms=([0-9]+) vmhwm_kb=([0-9]+)/$one \1 \2/p" >>"$work/results"
    done
done
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
of() { awk -v c="$1" -v f="$2" '$1 == c { print $f }' "$work/results" | median; }

# One row a case: the medians, the ratios and whether both are within the
# targets.
row() {
    awk -v o="$1" -v sm="$(of "$1:time-sum" 2)" -v bm="$(of "$1:bare" 2)" \
        -v sk="$(of "$1:time-sum" 3)" -v bk="$(of "$1:bare" 3)" 'BEGIN {
        t = sm / bm; m = sk / bk
        printf "%-6s %12.0f %9.0f %13.1f %9.1f %6.2fx %6.2fx %s\n", o, sm, bm, sk / 1024, bk / 1024, t, m,
            (t <= 2 && m <= 1.5) ? "met" : "missed"
    }'
}
printf '%-6s %12s %9s %13s %9s %7s %7s\n' case "Time Sum ms" "bare ms" "Time Sum MiB" "bare MiB" time memory
status=0
for operation in paste open; do
    line=$(row "$operation")
    echo "$line"
    [ "${line##* }" = met ] || status=1
done
exit "$status"
