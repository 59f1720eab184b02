#!/usr/bin/env bash
# Whole-process time and peak memory of `hourvane-cli add 1:2:3 4:5:6`
# beside /bin/true, in one run: hyperfine starts each without a shell, after
# WARMUP untimed runs, RUNS times (defaults 50 and 1000), and GNU time gives
# the peak resident memory of one run of each. The Release build is in
# build-bench/.
#
#   bench/cli_startup.sh [RUNS [WARMUP]]
#
# Exits with 1 when hourvane-cli's median is more than 3 ms above /bin/true's.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-1000}
warmup=${2:-50}

source "$root/bench/release_cli.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
hyperfine --shell=none --style=basic --warmup "$warmup" --runs "$runs" \
    --export-csv "$work/times.csv" \
    --command-name "/bin/true" /bin/true \
    --command-name "hourvane-cli add 1:2:3 4:5:6" "$program add 1:2:3 4:5:6" >/dev/null
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"

peak_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
true_kib=$(peak_kib /bin/true)
cli_kib=$(peak_kib "$program" add 1:2:3 4:5:6)

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds).
awk -F ',' -v true_kib="$true_kib" -v cli_kib="$cli_kib" -v runs="$runs" '
    NR == 2 { true_ms = $4 * 1000; true_min = $7 * 1000 }
    NR == 3 { cli_ms = $4 * 1000; cli_min = $7 * 1000; cli_user = $5 * 1000; cli_sys = $6 * 1000 }
    END {
        printf "Whole-process time, medians of %d runs (hyperfine, no shell); peak resident memory (GNU time)\n", runs
        printf "%-32s %10s %10s %10s\n", "command", "median ms", "min ms", "VmHWM KiB"
        printf "%-32s %10.2f %10.2f %10d\n", "/bin/true", true_ms, true_min, true_kib
        printf "%-32s %10.2f %10.2f %10d\n", "hourvane-cli add 1:2:3 4:5:6", cli_ms, cli_min, cli_kib
        printf "of which user %.2f ms, system %.2f ms (means)\n", cli_user, cli_sys
        above = cli_ms - true_ms
        printf "hourvane-cli - /bin/true: %.2f ms (target at most 3 ms) %s\n", above, (above <= 3 ? "ok" : "MISSED")
        exit (above <= 3) ? 0 : 1
    }' "$work/times.csv"
