#!/usr/bin/env bash
# `hourvane-cli timesheet` over a file of 10^6 rows (the rows of the
# Timesheet benchmark: dated from Monday 5 January 2026, four to a day in
# date order, some across midnight, breaks, notes, tabs, a Windows line end,
# every 16th not counted), with `--round 15 --daily 8h --weekly 40h` and
# without rules, beside `wc -l` and `cat` of the same file, in one run:
# hyperfine starts each without a shell, after WARMUP untimed runs, RUNS
# times (defaults 3 and 20), and GNU time gives each one's peak resident
# memory. The Release build is in build-bench/.
#
#   bench/cli_timesheet.sh [RUNS [WARMUP]]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-20}
warmup=${2:-3}

source "$root/bench/release_cli.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The 16 rows after their dates, in turn; a new date every fourth row.
sheet_rows() {
    awk -v count="$1" 'BEGIN {
        split(" 08:00 12:00| 12:30 17:15 15m # client visit| 18:00-19:30| 22:30 06:15 30m # night shift| 9am - 5pm 1h|\t07:45\t16:10\t0:45\r| 0930 1245| 13:15 17:40 # notes, with a comma| 7:00 15:30 30m| 16:00 24:00| 9:00 -17:00| 10:00 14:00 .5h| 06:00 10:00| 10:15 14:45 1h 15m # long lunch| 15:00 18:00| 11:00 11:45 # a short one", rows, "|")
        split("31 28 31 30 31 30 31 31 30 31 30 31", length_of, " ")
        year = 2026; month = 1; day = 5
        for (i = 0; i < count; i++) {
            if (i > 0 && i % 4 == 0) {
                leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0
                if (++day > length_of[month] + (month == 2 && leap)) {
                    day = 1
                    if (++month > 12) { month = 1; year++ }
                }
            }
            printf "%04d-%02d-%02d%s\n", year, month, day, rows[i % 16 + 1]
        }
    }'
}
sheet_rows 1000000 >"$work/sheet.txt"
echo "file: $(wc -l <"$work/sheet.txt") rows, $(wc -c <"$work/sheet.txt") bytes"

rules=(--round 15 --daily 8h --weekly 40h)
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
# The rows not counted go to standard error; hyperfine sends both outputs
# to /dev/null, and timesheet's status 1 is expected.
hyperfine --shell=none --style=basic --warmup "$warmup" --runs "$runs" -i \
    --export-csv "$work/times.csv" \
    --command-name "cat" "cat $work/sheet.txt" \
    --command-name "wc -l" "wc -l $work/sheet.txt" \
    --command-name "hourvane-cli timesheet" "$program timesheet $work/sheet.txt" \
    --command-name "hourvane-cli timesheet with rules" "$program timesheet ${rules[*]} $work/sheet.txt" \
    >/dev/null 2>&1
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# GNU time writes its figure last, after what the program wrote on standard
# error; timesheet's status 1 is expected.
peak_kib() { { /usr/bin/time -f %M "$@" 2>&1 >/dev/null || true; } | tail -n 1; }
echo "Whole-process time of 10^6 rows, medians of $runs runs (hyperfine, no shell); peak resident memory (GNU time)"
printf '%-32s %10s %10s %10s\n' "command" "median ms" "min ms" "VmHWM KiB"
# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds).
tail -n +2 "$work/times.csv" | while IFS=, read -r name _ _ median _ _ min _; do
    case $name in
    cat) kib=$(peak_kib cat "$work/sheet.txt") ;;
    "wc -l") kib=$(peak_kib wc -l "$work/sheet.txt") ;;
    "hourvane-cli timesheet") kib=$(peak_kib "$program" timesheet "$work/sheet.txt") ;;
    *) kib=$(peak_kib "$program" timesheet "${rules[@]}" "$work/sheet.txt") ;;
    esac
    awk -v name="$name" -v median="$median" -v min="$min" -v kib="$kib" \
        'BEGIN { printf "%-32s %10.1f %10.1f %10d\n", name, median * 1000, min * 1000, kib }'
done
