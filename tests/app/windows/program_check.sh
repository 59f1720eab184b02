#!/usr/bin/env bash
# Checks of the Windows program as a user gets it, under Wine:
#
#   program_check.sh WINE_RUN PREFIX PROBE CHECK ARGUMENT...
#
# WINE_RUN runs a Windows program in the Wine prefix PREFIX; PROBE is the
# window probe (window_probe.cpp). The checks:
#
#   zip ZIP                  the zip holds the program's folder and in it the
#                            program, the DLLs and plug-ins it loads, and
#                            nothing else
#   starts FOLDER            FOLDER\hourvane.exe shows its main window,
#                            narrows and widens it by Hide Fraction Section,
#                            opens About from the Help menu, where "System
#                            Info..." with no tool registered says so in a
#                            message box and Escape closes About once the box
#                            is closed, and opens Date and Information; every
#                            window has the fixed frame of its kind
#   sys-info FOLDER MARKER   with the MSINFO registry value naming a copy of
#                            the marker program, "System Info..." starts it
#   install INSTALLER        the silent install puts the program, its
#                            Start-menu entry and its uninstall entry in place,
#                            the entry giving the installed files' size
#   uninstall                the silent uninstall removes all of that again,
#                            leaving no key of the program's under
#                            HKLM\Software
#   cli FOLDER               FOLDER\hourvane-cli.exe is a console program and
#                            prints 4 16 15 for add 1:30:45 2:45:30
set -euo pipefail
wine_run=$1
prefix=$2
probe=$3
check=$4
shift 4

fail() {
    echo "FAILED: $*"
    exit 1
}

wine() { "$wine_run" "$prefix" "$@"; }

# A Unix path as a Windows program names it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

program_files="$prefix/drive_c/Program Files/Hourvane v2"
start_menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Hourvane v2"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hourvane v2'
# Where the installer records the folder it installed into.
install_key='HKLM\Software\The Hourvane v2 developers\Hourvane v2'
msinfo_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'

# What the program needs, as paths in its folder.
program_files_list() {
    printf '%s\n' LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll hourvane.exe hourvane-cli.exe \
        licenses/CLI11.txt licenses/nlohmann-json.txt \
        libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll \
        platforms/qwindows.dll styles/qwindowsvistastyle.dll
}

files_below() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

expect_files() {
    local folder=$1 expected=$2 found
    found=$(files_below "$folder")
    [ "$found" = "$expected" ] || fail "$folder holds
$found
instead of
$expected"
}

# Runs the probe on the program with the keys given; its report goes to
# standard output for the test's log and into $report.
report=
probe_program() {
    # Wine's console writes its lines ended by CR LF.
    report=$(wine "$probe" "$(windows_path "$1")" "${@:2}" 2>/dev/null | tr -d '\r') ||
        fail "the probe of $1 failed: $report"
    echo "$report"
}

# The report's part after the keys given (up to the next keys), after their
# Nth typing when a number follows.
after() {
    awk -v keys="after $1" -v nth="${2:-1}" \
        '/^after / { on = $0 == keys && ++seen == nth; next } on' <<<"$report"
}
# The report's part before any keys: the windows at start.
at_start() { sed '/^after /,$d' <<<"$report"; }

expect_line() {
    grep -qxF -- "$2" <<<"$1" || fail "no line '$2' in
$1"
}

# The main window's client area is 9795 x 3975 twips below its menu bar,
# 653 x 265 px at 96 dpi; the menu bar, which Qt draws inside the window,
# adds 22 px to what Windows counts as client area.
main_window='window "Hourvane v2" client 653x287 dpi 96'
about_window='window "About Hourvane v2" client 382x167 dpi 96'

# A window's frame line (window_probe.cpp): its outer width, frame included,
# and the styles of its frame. No window resizes (thickframe); the main
# window, Date and Information have a minimise box and no maximise box;
# About has neither and, a tool window, stays out of the taskbar.
expect_frame() {
    local report=$1 title=$2 width=$3 styles=$4
    grep -qxE -- "frame \"$title\" outer ${width}x[0-9]+ $styles" <<<"$report" ||
        fail "no frame of \"$title\" $width px wide with the styles '$styles' in
$report"
}
fixed_single='caption sysmenu minimizebox'
fixed_dialog='caption sysmenu toolwindow'

case $check in
zip)
    zip=$1
    top=$(basename "$zip" .zip)
    listing=$(cmake -E tar tf "$zip" | grep -v '/$' | LC_ALL=C sort)
    expected=$(program_files_list | sed "s|^|$top/|" | LC_ALL=C sort)
    [ "$listing" = "$expected" ] || fail "$zip holds
$listing
instead of
$expected"
    ;;
starts)
    folder=$1
    wine reg delete "$msinfo_key" /v PATH /f >/dev/null 2>&1 || true
    # Hide Fraction Section twice, then About and its message box, closed
    # by Enter; then Date, and Information from Date's Help menu.
    probe_program "$folder/hourvane.exe" '^oH' '^oH' '^hA' '^s' '~c' '<Enter>' '<Esc>' \
        '^oD' '^hI'
    expect_line "$(at_start)" "$main_window"
    # The outer widths of 9880 and 4680 twips, borders included: 659 and
    # 312 px at 96 dpi. At start the window is its client area and borders.
    expect_frame "$(at_start)" 'Hourvane v2' 659 "$fixed_single"
    expect_frame "$(after '^oH' 1)" 'Hourvane v2' 312 "$fixed_single"
    expect_frame "$(after '^oH' 2)" 'Hourvane v2' 659 "$fixed_single"
    expect_line "$(after '^hA')" "$about_window"
    expect_frame "$(after '^hA')" 'About Hourvane v2' '[0-9]+' "$fixed_dialog"
    # The message box, titled as the program, over the About window.
    [ "$(after '^s' | grep -c '^window "Hourvane v2" ')" -eq 2 ] ||
        fail "no message box after System Info"
    expect_line "$(after '~c')" "clipboard System Information Is Unavailable At This Time"
    # Once the box is closed, About has the keyboard again: Escape closes it.
    expect_line "$(after '<Enter>')" "$about_window"
    ! grep -q '^window "About Hourvane v2" ' <<<"$(after '<Esc>')" ||
        fail "Escape after the message box left About open"
    expect_frame "$(after '^oD')" 'Date Analysis Engine' '[0-9]+' "$fixed_single"
    expect_frame "$(after '^hI')" 'Information' '[0-9]+' "$fixed_single"
    expect_line "$report" "ended with 0"
    ;;
sys-info)
    folder=$1
    tool_folder=$(mktemp -d "${TMPDIR:-/tmp}/hourvane-msinfo.XXXXXX")
    trap 'rm -rf "$tool_folder"; wine reg delete "$msinfo_key" /v PATH /f >/dev/null 2>&1 || true' EXIT
    tool="$tool_folder/Microsoft Shared/msinfo32.exe"
    mkdir -p "$(dirname "$tool")"
    cp "$2" "$tool"
    wine reg add "$msinfo_key" /v PATH /t REG_SZ /d "$(windows_path "$tool")" /f >/dev/null
    probe_program "$folder/hourvane.exe" '^hA' '^s'
    expect_line "$(after '^s')" "$about_window"
    [ "$(after '^s' | grep -c '^window "Hourvane v2" ')" -eq 1 ] ||
        fail "a message box showed, though the tool is registered"
    for _ in $(seq 100); do
        [ -s "$tool.ran" ] && break
        sleep 0.1
    done
    [ -s "$tool.ran" ] || fail "the registered tool $tool never ran"
    # The marker's first line: the command line it was started with, the
    # registry's value (which Wine quotes, for the blank in it).
    expect_line "$(head -n1 "$tool.ran" | tr -d '"\r')" "$(windows_path "$tool")"
    ;;
install)
    wine "$(windows_path "$1")" /S
    expected=$( (program_files_list && echo Uninstall.exe) | LC_ALL=C sort)
    expect_files "$program_files" "$expected"
    expect_files "$start_menu" "$(printf '%s\n' 'Hourvane v2.lnk' Uninstall.lnk)"
    grep -qa 'Hourvane v2\\hourvane.exe' "$start_menu/Hourvane v2.lnk" ||
        fail "the Start-menu entry does not start the installed hourvane.exe"
    wine reg query "$install_key" >/dev/null 2>&1 || fail "no registry key $install_key"
    entry=$(wine reg query "$uninstall_key" 2>/dev/null) || fail "no entry in the installed programs"
    echo "$entry"
    for value in 'DisplayName    REG_SZ    Hourvane v2' 'DisplayVersion    REG_SZ    2.0' \
        'DisplayIcon    REG_SZ    C:\Program Files\Hourvane v2\hourvane.exe' \
        'UninstallString    REG_SZ    "C:\Program Files\Hourvane v2\Uninstall.exe"'; do
        grep -qF -- "$value" <<<"$entry" || fail "the uninstall entry lacks $value"
    done
    # Settings > Apps shows EstimatedSize, in KiB, as the program's size: that
    # of the files in its folder. A rounding apart, it is theirs; bytes,
    # megabytes or the files of the top folder alone are far from it.
    estimated=$(tr -d '\r' <<<"$entry" | awk '$1 == "EstimatedSize" && $2 == "REG_DWORD" { print $3 }')
    [ -n "$estimated" ] || fail "the uninstall entry has no EstimatedSize (REG_DWORD)"
    installed=$(find "$program_files" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
    ((estimated * 100 >= installed * 99 && estimated * 100 <= installed * 101)) ||
        fail "the uninstall entry's EstimatedSize is $((estimated)) KiB, the installed files' $installed KiB"
    echo "EstimatedSize $((estimated)) KiB, the installed files $installed KiB"
    ;;
uninstall)
    # The uninstaller runs a copy of itself from the temporary folder and
    # returns at once; the copy removes the folder, and after it the
    # Start-menu entry, which on a busy machine goes a moment later.
    wine "C:\\Program Files\\Hourvane v2\\Uninstall.exe" /S
    for _ in $(seq 300); do
        [ -e "$program_files" ] || [ -e "$start_menu" ] || break
        sleep 0.1
    done
    [ ! -e "$program_files" ] || fail "left behind: $(files_below "$program_files")"
    [ ! -e "$start_menu" ] || fail "the Start-menu entry is still there"
    # No key of the program's under HKLM\Software, the vendor's key that
    # held the program's included: the registry's keys as regedit exports
    # them (in UTF-16), each on a line of its own in brackets.
    export_file=$(mktemp "${TMPDIR:-/tmp}/hourvane-registry.XXXXXX")
    trap 'rm -f "$export_file"' EXIT
    wine regedit /E "$(windows_path "$export_file")" 'HKEY_LOCAL_MACHINE\Software' >/dev/null 2>&1 ||
        fail "regedit could not export HKLM\Software"
    left=$(iconv -f UTF-16LE -t UTF-8 "$export_file" | tr -d '\r' | grep -i '^\[.*hourvane' || true)
    [ -z "$left" ] || fail "registry keys left behind:
$left"
    ;;
cli)
    program="$1/hourvane-cli.exe"
    kind=$(file -b "$program")
    [[ $kind == *"(console)"* ]] || fail "$program is not a console program: $kind"
    # A Windows program ends its lines with CR LF.
    printed=$(wine "$(windows_path "$program")" add 1:30:45 2:45:30 2>&1 | tr -d '\r') ||
        fail "$program add 1:30:45 2:45:30 failed: $printed"
    [ "$printed" = "4 16 15" ] || fail "$program add 1:30:45 2:45:30 printed '$printed'"
    echo "$program add 1:30:45 2:45:30: $printed"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "passed: $check"
