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
)

# Packages for the fuzz stage of the tests: Clang with libFuzzer's runtime.
HOURVANE_FUZZ_PACKAGES=(
    clang-14 libclang-rt-14-dev
)
# The compiler of the fuzz targets; HOURVANE_FUZZ_CXX names another.
HOURVANE_FUZZ_CXX=${HOURVANE_FUZZ_CXX:-clang++-14}

# Packages for bench/run.sh and bench/startup.sh: Google Benchmark, and a
# virtual X server with the Xlib and XDamage headers for the start-up probe.
HOURVANE_BENCH_PACKAGES=(
    libbenchmark-dev
    xvfb xauth x11-utils libx11-dev libxdamage-dev
)

# Packages of the Windows stage of the tests: Debian's mingw-w64 cross
# compiler (its POSIX-thread variant), Wine to run what it builds, and
# GoogleTest's sources to build GoogleTest for Windows. Without its
# preloader, Wine now and then fails to start a program, when the system has
# put something where Windows keeps fixed data.
HOURVANE_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix
    wine64 wine64-preloader
    googletest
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
HOURVANE_WINDOWS_PROGRAM_PACKAGES=(
    nsis
    wine64 wine64-preloader
    xvfb
    fonts-liberation2
)

hourvane_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

# For a stage that can be left out: installs the packages when missing, the
# installer's output going to LOG. Where some cannot be installed, prints
# them and fails, so the stage can say so and skip.
#   hourvane_stage_packages LOG PACKAGE...
hourvane_stage_packages() {
    local log=$1
    shift
    local missing
    mapfile -t missing < <(hourvane_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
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
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
