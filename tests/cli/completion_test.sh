#!/usr/bin/env bash
# The bash completion of hourvane-cli against the built program:
#   completion_test.sh COMPLETION_FILE PROGRAM
# Each row is the line typed after the program's name, up to the cursor,
# and the words the completion offers for it.
set -euo pipefail
completion=$1
program=$2

# shellcheck source=/dev/null
source "$completion"

cases() {
    cat <<'EOF_CASES'
|add sub mul div convert create weekday sum between shift date timesheet clock
c|convert create clock
t|timesheet
C|
convert |hours minutes
convert h|hours
convert H|hours
convert MIN|minutes
create |hours minutes seconds
create S|seconds
create minutes 1:30:0 |
weekday 1 |January February March April May June July August September October November December
weekday 1 Ju|July June
weekday 1 fe|February
weekday 1 FE|February
weekday 1 jU|July June
weekday 1 march|March
weekday 1 J*|
weekday 29 February 2000 --|--calendar --help --json --lowest-year --version
weekday --lowest-year |
weekday --lowest-year 1000 3 Ma|March May
weekday -- 1 Ap|April
add --|--help --json --version
add 1:30:45 |
--json convert m|minutes
sum --|--colon --help --json --plain --version
sum --colon |h:mm m:ss
sum --colon m|m:ss
sum --colon m:|ss
sum --colon h:m|mm
sum --colon h:s|
sum --plain hours --colon h|h:mm
sum --plain |hours minutes seconds
sum --plain m|minutes
sum --plain Ho|hours
sum --plain=h|
sum completion_fixture/a|completion_fixture/a.txt completion_fixture/ab.txt
sum --plain hours completion_fixture/a.txt completion_fixture/ab|completion_fixture/ab.txt
shift --|--help --json --version
timesheet --|--csv --daily --help --json --round --version --weekly
timesheet --round |
timesheet --daily 8h completion_fixture/a|completion_fixture/a.txt completion_fixture/ab.txt
clock |
clock 9:00 |
clock -- 9:00 -|
between 2024-01-01 2024-02-01 --|--help --include-end --json --version
--|--help --json --version
EOF_CASES
}

# Files for sum and timesheet to offer, in a folder of their own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/completion_fixture"
touch "$work/completion_fixture/a.txt" "$work/completion_fixture/ab.txt" "$work/completion_fixture/b.txt"
cd "$work"

failures=0
while IFS='|' read -r typed expected; do
    COMP_LINE="$program $typed"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _hourvane_cli
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | xargs)
    expected=$(printf '%s\n' $expected | LC_ALL=C sort | xargs)
    if [ "$offered" != "$expected" ]; then
        echo "FAILED: 'hourvane-cli $typed' offers '$offered', expected '$expected'"
        failures=$((failures + 1))
    fi
done < <(cases)
[ "$failures" -eq 0 ] || exit 1
complete -p hourvane-cli >/dev/null || { echo "FAILED: no completion registered for hourvane-cli"; exit 1; }
echo "passed"
