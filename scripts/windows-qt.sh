#!/usr/bin/env bash
# Builds Qt for 64-bit Windows, with only what the program needs (Core, Gui,
# Widgets and Test; the windows, offscreen and minimal platform plug-ins; the
# windowsvista style; the ico, gif and jpeg image formats), from Debian's own
# qt6-base source package, with Debian's mingw-w64 compiler and Debian's Qt as
# the host Qt (moc, rcc, uic and its CMake files). It is built once and kept in
#   ${XDG_CACHE_HOME:-$HOME/.cache}/hourvane/qt-VERSION-mingw64-HASH
# where HASH covers the Debian versions of Qt and of the compiler, this script
# with its options and the toolchain file; later runs reuse it.
#
#   windows-qt.sh                 builds Qt when it is not there yet; the
#                                 install prefix is all it prints on stdout
#   windows-qt.sh --print-prefix  prints the install prefix, builds nothing
#
# Exit status 3: the Debian packages or the Qt sources could not be fetched;
# the caller may skip what needs Qt for Windows.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"
source "$root/scripts/jobs.sh"

say() { echo "windows-qt: $*" >&2; }

case "${1-}" in
    "" | --print-prefix) ;;
    *)
        say "usage: $0 [--print-prefix]"
        exit 2
        ;;
esac

cache=${XDG_CACHE_HOME:-$HOME/.cache}/hourvane
mkdir -p "$cache"

log=$cache/windows-qt-packages.log
if ! unavailable=$(hourvane_stage_packages "$log" "${HOURVANE_WINDOWS_QT_PACKAGES[@]}"); then
    say "cannot install $unavailable (see $log)"
    exit 3
fi

toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake
emulator=$root/cmake/toolchains/wine-run.sh
# The sources must be those of the host Qt, whose moc, rcc and uic the build
# uses.
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${debian_version%%+*}
# grep reads the whole list: stopping at the first match would end dpkg with
# SIGPIPE, which pipefail turns into a failure.
host_config=$(dpkg -L qt6-base-dev | grep '/cmake/Qt6/Qt6Config.cmake$') || {
    say "qt6-base-dev holds no Qt6Config.cmake"
    exit 1
}
host_config=${host_config%%$'\n'*}
host_cmake_dir=${host_config%/Qt6/Qt6Config.cmake}

options=(
    -G Ninja -Wno-dev
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Qt's own copies of its libraries, built into its DLLs: nothing else to
    # deploy.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    # No OpenGL at all: FEATURE_opengl=OFF alone leaves "dynamic OpenGL" on,
    # which the windows plug-in then fails to compile.
    -DINPUT_opengl=no
    # Debian's tarball has no src/3rdparty/wintab, which tablet events need.
    -DFEATURE_tabletevent=OFF
    # Skips the direct2d platform plug-in; Direct2D itself stays on, as the
    # windows plug-in's DirectWrite font database is built only with it.
    -DFEATURE_direct2d1_1=OFF
)

key=$({
    echo "$debian_version"
    dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    printf '%s\n' "${options[@]}"
    cat "${BASH_SOURCE[0]}" "$toolchain" "$emulator"
} | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-mingw64-$key

if [ "${1-}" = --print-prefix ]; then
    echo "$prefix"
    exit 0
fi

# One build at a time; a second run waits here and then finds Qt built.
exec 9>"$prefix.lock"
if ! flock -n 9; then
    say "waiting for another build of the same Qt"
    flock 9
fi
if [ -d "$prefix" ]; then
    echo "$prefix"
    exit 0
fi
# What an interrupted build left; none runs now.
rm -rf "$prefix".work.*

# Everything is made in a folder of its own and moved into place at the end,
# so an interrupted build leaves no prefix that looks whole.
work=$(mktemp -d "$prefix.work.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$prefix.log
: >"$log"
say "building Qt $qt_version for Windows into $prefix (log: $log)"
started=$SECONDS

# A failed step shows the end of the log.
fail() {
    say "failed; the end of $log:"
    tail -n 30 "$log" >&2
    exit 1
}

# The sources come through apt from the mirrors the machine already uses,
# with an apt configuration of this build's own (its own source list and
# package lists), so nothing under /etc changes, as root or not.
apt_dir=$work/apt
mkdir -p "$apt_dir/parts" "$apt_dir/state/lists/partial" "$apt_dir/cache"
# shellcheck disable=SC2016 # apt, not the shell, fills in $(...)
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    sort -u | sed 's/^/deb-src /' >"$apt_dir/sources.list"
apt_options=(
    -o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/parts"
    -o Dir::State="$apt_dir/state"
    -o Dir::State::status=/var/lib/dpkg/status
    -o Dir::Cache="$apt_dir/cache"
)
if ! { apt-get "${apt_options[@]}" update &&
    (cd "$work" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$debian_version"); } >>"$log" 2>&1; then
    say "cannot fetch the sources of qt6-base $debian_version (see $log)"
    exit 3
fi
# Unpacked with Debian's patches, as Debian builds it.
dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" >>"$log" 2>&1 || fail

cmake -S "$work/src" -B "$work/build" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" >>"$log" 2>&1 || fail
cmake --build "$work/build" >>"$log" 2>&1 || fail
stage=$work/stage
# Stripped: the DLLs are what a Windows package of the program ships.
DESTDIR=$stage cmake --install "$work/build" --strip >>"$log" 2>&1 || fail
staged=$stage$prefix

# Qt's toolchain file (used by bin/qt-cmake) loads the toolchain that built
# Qt; a copy kept inside the prefix lets it outlive this work tree.
mkdir -p "$staged/lib/cmake/hourvane"
cp "$toolchain" "$emulator" "$staged/lib/cmake/hourvane/"
qt_toolchain=$staged/lib/cmake/Qt6/qt.toolchain.cmake
sed -i "s|^set(__qt_initially_configured_toolchain_file \".*\")\$|set(__qt_initially_configured_toolchain_file \"\${CMAKE_CURRENT_LIST_DIR}/../hourvane/${toolchain##*/}\")|" "$qt_toolchain"
grep -q 'CMAKE_CURRENT_LIST_DIR}/../hourvane/' "$qt_toolchain" || {
    echo "no toolchain file recorded in $qt_toolchain" >>"$log"
    fail
}

# The compiler's runtime DLLs, which Qt's DLLs load, beside them (without
# their debugging sections), so that bin/ holds every DLL a program needs
# besides its plug-ins.
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
for dll in "$gcc_dir/libstdc++-6.dll" "$gcc_dir/libgcc_s_seh-1.dll" \
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
    x86_64-w64-mingw32-strip --strip-debug -o "$staged/bin/${dll##*/}" "$dll"
done

mv "$staged" "$prefix"
say "built in $((SECONDS - started)) s, $(du -sh "$prefix" | cut -f1)"
echo "$prefix"
