#!/usr/bin/env bash
# Set up (missing packages only), build with AddressSanitizer and UBSan, and run
# every test headless; then build the core once more without the GUI and run
# its tests, which proves that nothing below the GUI needs Qt Widgets. Extra
# arguments go to ctest, e.g. `scripts/test.sh -R Ledger`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Both builds compile the same core sources: let them share the cache.
export CCACHE_BASEDIR="$root"
# Debug information names the build folder; without hashing it, a clone in
# another folder (CI's) still finds what this one compiled.
export CCACHE_NOHASHDIR=1
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLOCKMARK_SANITIZE=ON >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2 "$@"

core="$root/build/test-nogui"
cmake -S "$root" -B "$core" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLOCKMARK_SANITIZE=ON \
  -DCLOCKMARK_GUI=OFF >/dev/null
cmake --build "$core"
ctest --test-dir "$core" --output-on-failure --timeout 300 -j2 "$@"

# Last, the Debian package: built, validated, installed, run and removed.
"$root/scripts/package-test.sh"
