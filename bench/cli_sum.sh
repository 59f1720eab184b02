#!/usr/bin/env bash
# `hourvane-cli sum` over a file of 10^6 lines of mixed forms (the lines of
# the Time Sum benchmark: clock and unit forms, notes, blank lines, a
# Windows line end, a subtraction, a plain number that is not counted),
# beside `wc -l` and `cat` of the same file, in one run: hyperfine starts
# each without a shell, after WARMUP untimed runs, RUNS times (defaults 3
# and 20), and GNU time gives each one's peak resident memory. Then the
# peak memory of sum over 10^7 lines, which stays that of 10^6, and of
# --json, which keeps its lines not counted. The Release build is in
# build-bench/.
#
#   bench/cli_sum.sh [RUNS [WARMUP]]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-20}
warmup=${2:-3}

source "$root/bench/release_cli.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The 16 lines, each 62,500 times over, in turn.
mixed_lines() {
    awk -v count="$1" 'BEGIN {
        split("1:30:45|2h 15m|1.5h|0:45|90m|45s|1 hour 20 minutes|3d 4h|-0:10|# lunch||0:0:1.25|7.5|12:30:00\r|  25m  # standup|1h 30m 15.5s", lines, "|")
        for (i = 0; i < count; i++) print lines[i % 16 + 1]
    }'
}
mixed_lines 1000000 >"$work/mixed.txt"
mixed_lines 10000000 >"$work/mixed10.txt"
echo "file: $(wc -l <"$work/mixed.txt") lines, $(wc -c <"$work/mixed.txt") bytes"

echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
# The lines not counted (every 16th, the plain number) go to standard error;
# hyperfine sends both outputs to /dev/null, and sum's status 1 is expected.
hyperfine --shell=none --style=basic --warmup "$warmup" --runs "$runs" -i \
    --export-csv "$work/times.csv" \
    --command-name "cat" "cat $work/mixed.txt" \
    --command-name "wc -l" "wc -l $work/mixed.txt" \
    --command-name "hourvane-cli sum" "$program sum $work/mixed.txt" \
    --command-name "hourvane-cli sum --json" "$program sum --json $work/mixed.txt" \
    >/dev/null 2>&1
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# GNU time writes its figure last, after what the program wrote on standard
# error; sum's status 1 is expected.
peak_kib() { { /usr/bin/time -f %M "$@" 2>&1 >/dev/null || true; } | tail -n 1; }
echo "Whole-process time of 10^6 lines, medians of $runs runs (hyperfine, no shell); peak resident memory (GNU time)"
printf '%-28s %10s %10s %10s\n' "command" "median ms" "min ms" "VmHWM KiB"
# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds).
tail -n +2 "$work/times.csv" | while IFS=, read -r name _ _ median _ _ min _; do
    case $name in
    cat) kib=$(peak_kib cat "$work/mixed.txt") ;;
    "wc -l") kib=$(peak_kib wc -l "$work/mixed.txt") ;;
    "hourvane-cli sum") kib=$(peak_kib "$program" sum "$work/mixed.txt") ;;
    *) kib=$(peak_kib "$program" sum --json "$work/mixed.txt") ;;
    esac
    awk -v name="$name" -v median="$median" -v min="$min" -v kib="$kib" \
        'BEGIN { printf "%-28s %10.1f %10.1f %10d\n", name, median * 1000, min * 1000, kib }'
done
printf '%-28s %10s %10s %10d\n' "hourvane-cli sum, 10^7 lines" "" "" "$(peak_kib "$program" sum "$work/mixed10.txt")"
