# Sourced by the benchmarks of hourvane-cli: installs what they need,
# builds the Release program in build-bench/ (the "bench" preset) and sets
# `program` to it.
# `root` is the repository.
source "$root/scripts/packages.sh"
hourvane_ensure_packages "${HOURVANE_BUILD_PACKAGES[@]}" "${HOURVANE_BENCH_PACKAGES[@]}"

# Presets are read from the current directory.
(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench --target hourvane-cli)
program="$root/build-bench/src/cli/hourvane-cli"
