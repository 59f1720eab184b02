# shellcheck shell=bash disable=SC2034
# Sourced by the build scripts: installs the Debian packages they need when
# they are missing, through apt-get as root or with sudo otherwise.

# Packages to build the program and run its tests.
HOURVANE_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    # The build draws the program icon's bitmaps from its vector art with Qt's SVG module.
    qt6-svg-dev
    libgtest-dev
    # hourvane-cli reads its arguments with CLI11 and writes JSON with
    # nlohmann/json, both header-only; its manual page is checked with groff
    # and looked up, once installed, with man.
    libcli11-dev nlohmann-json3-dev groff-base man-db
    # The date tests check ISO weeks against Howard Hinnant's iso_week.h
    # (header-only, used by the tests alone).
    libhowardhinnant-date-dev
    fonts-liberation2
    xvfb xauth
    # Qt's Wayland plug-in, for Wayland sessions; the window tests run again
    # on real display servers: Xvfb managed by openbox, and a headless weston.
    # xprop tells a test which window openbox has made active.
    qt6-wayland weston openbox x11-utils
    # The desktop entry and the AppStream metainfo are checked by the
    # desktop's own validators; the Debian package's dependencies come from
    # dpkg-shlibdeps, to which CPack hands the files that `file` calls
    # executables.
    desktop-file-utils appstream dpkg-dev file
    # A window test switches Qt's accessibility on, as a screen reader
    # would, through the platform's own switch in Qt's private headers.
    qt6-base-private-dev
    # Another reads the program through Qt's AT-SPI bridge, as a screen
    # reader does: on D-Bus buses of its own, with at-spi2-core's
    # accessibility bus, by AT-SPI's Python binding.
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
)

# Packages for the fuzz stage of the tests: Clang with libFuzzer's runtime,
# the compiler the "fuzz" preset names.
HOURVANE_FUZZ_PACKAGES=(
    clang-14 libclang-rt-14-dev
)

# Packages to build the benchmarks (the "bench" preset), which the tests do
# so that a benchmark that no longer builds fails them: Google Benchmark, and
# the Xlib and XDamage headers of the start-up probe.
HOURVANE_BENCH_BUILD_PACKAGES=(
    libbenchmark-dev
    libx11-dev libxdamage-dev
)

# Packages for bench/run.sh, bench/startup.sh and bench/cli_startup.sh: what
# builds them, a virtual X server for the start-up probe, and hyperfine and
# GNU time for hourvane-cli's start-up.
HOURVANE_BENCH_PACKAGES=(
    "${HOURVANE_BENCH_BUILD_PACKAGES[@]}"
    xvfb xauth x11-utils
    hyperfine time
)

# Packages of the Windows stage of the tests: Debian's mingw-w64 cross
# compiler (its POSIX-thread variant), Wine to run what it builds, and
# GoogleTest's sources to build GoogleTest for Windows. Without its
# preloader, Wine now and then fails to start a program, when the system has
# put something where Windows keeps fixed data.
# hourvane-cli is built there too, with the headers of CLI11 and nlohmann/json.
HOURVANE_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix
    wine64 wine64-preloader
    googletest
    libcli11-dev nlohmann-json3-dev
    # The date tests' iso_week.h, whose header the cross build copies.
    libhowardhinnant-date-dev
)

# Packages to build Qt for Windows (scripts/windows-qt.sh): the compiler,
# Debian's Qt as the host Qt (its moc, rcc, uic and CMake files), and what
# fetches and unpacks Debian's qt6-base sources (dpkg-source, xz) and runs
# Qt's header script (Perl).
HOURVANE_WINDOWS_QT_PACKAGES=(
    g++-mingw-w64-x86-64-posix
    qt6-base-dev
    cmake ninja-build
    dpkg-dev xz-utils perl
)

# Packages to build, package and test the whole program for Windows
# (scripts/windows-package.sh), besides those of Qt for Windows: NSIS's
# makensis for the installer, Wine to run what is built, a virtual X server
# of its own for the program's windows, and the Liberation faces for the
# offscreen platform's window tests.
# The headers of CLI11 and nlohmann/json build hourvane-cli.exe.
HOURVANE_WINDOWS_PROGRAM_PACKAGES=(
    nsis
    libcli11-dev nlohmann-json3-dev
    wine64 wine64-preloader
    xvfb
    fonts-liberation2
)

# Packages of `./scripts/run.sh --virtual-display`: a virtual X server with
# a window manager, and a VNC server that shows it to a person elsewhere.
HOURVANE_VIRTUAL_DISPLAY_PACKAGES=(
    xvfb openbox x11vnc
)

# How long an install waits for another apt or dpkg to finish, in seconds.
HOURVANE_APT_LOCK_SECONDS=${HOURVANE_APT_LOCK_SECONDS:-900}

hourvane_missing_packages() {
    local package
    for package in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
            printf '%s\n' "$package"
        fi
    done
}

# For a stage that can be left out: installs the packages when missing, the
# installer's output going to LOG. Where some cannot be installed, prints
# them and fails, so the stage can say so and skip. A package lock held by
# another apt or dpkg is waited for, not taken as a reason to skip.
#   hourvane_stage_packages LOG PACKAGE...
hourvane_stage_packages() {
    local log=$1
    shift
    local missing
    mapfile -t missing < <(hourvane_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    mkdir -p "$(dirname "$log")"
    if hourvane_ensure_packages "${missing[@]}" >"$log" 2>&1 &&
        [ -z "$(hourvane_missing_packages "${missing[@]}")" ]; then
        return 0
    fi
    echo "${missing[*]}"
    return 1
}

hourvane_ensure_packages() {
    local missing
    mapfile -t missing < <(hourvane_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    hourvane_update_package_lists "${sudo[@]}" || return
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        -o DPkg::Lock::Timeout="$HOURVANE_APT_LOCK_SECONDS" "${missing[@]}"
}

# apt-get update, run with the command words given first (sudo or none).
# DPkg::Lock::Timeout makes apt wait for dpkg's locks only; the lock of the
# package lists, which another `apt-get update` holds, it gives up on at once.
# So while that lock is held, the update is tried again, until the same time
# is up.
hourvane_update_package_lists() {
    local errors status deadline=$((SECONDS + HOURVANE_APT_LOCK_SECONDS)) waiting=false
    errors=$(mktemp)
    while true; do
        status=0
        "$@" env LC_ALL=C apt-get update -qq -o DPkg::Lock::Timeout="$HOURVANE_APT_LOCK_SECONDS" \
            2>"$errors" || status=$?
        if [ "$status" -eq 0 ] || ! grep -q '^E: Could not get lock' "$errors" ||
            [ "$SECONDS" -ge "$deadline" ]; then
            break
        fi
        if ! $waiting; then
            echo "Waiting for another apt to release the package lists"
            waiting=true
        fi
        sleep 2
    done
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}
