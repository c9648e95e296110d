#!/usr/bin/env bash
# Set up (missing packages only), then prove three things, each once:
#   1. every test, headless, in a build with AddressSanitizer and UBSan;
#   2. the core (ledger, store, settings, export writers, command line) builds
#      and links with Qt Widgets switched off, which no test can show: only
#      its targets are built, and its tests, the same as in 1, do not run again;
#   3. the Debian package: built, validated, installed, run and removed.
# Extra arguments go to ctest, e.g. `scripts/test.sh -R Ledger`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# The three trees compile many of the same sources: let them share the cache.
export CCACHE_BASEDIR="$root"
# Debug information names the build folder; without hashing it, a clone in
# another folder (CI's) still finds what this one compiled.
export CCACHE_NOHASHDIR=1
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

started=$SECONDS
step() { echo "== $1 (at $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s)"; }

step "sanitizer build"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLOCKMARK_SANITIZE=ON >/dev/null
cmake --build "$build"

# The tests spend much of their time waiting on windows, buses and child
# processes: the package's release tree compiles meanwhile, at the lowest
# priority, so that it takes only what the tests leave.
mkdir -p "$root/build"
package_log="$root/build/package-build.log"
# A session of its own, so that an interrupted run stops the whole build.
PACKAGE_BUILD_ONLY=1 setsid nice -n 19 "$root/scripts/package-test.sh" >"$package_log" 2>&1 &
package_build=$!
trap 'kill -- -"$package_build" 2>/dev/null || true' EXIT
step "every test"
tests=0
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2 "$@" || tests=$?
step "Debian package"
package=0
wait "$package_build" || package=$?
trap - EXIT
if ((package != 0)); then
  cat "$package_log" >&2
  echo "the package's release tree did not build" >&2
  exit 1
fi
((tests == 0)) || exit "$tests"
"$root/scripts/package-test.sh"

# Built after the package's release tree and with its flags, so that the core
# sources the two share come out of the cache.
step "the core without Qt Widgets"
core="$root/build/test-nogui"
cmake -S "$root" -B "$core" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLOCKMARK_GUI=OFF \
  -DCLOCKMARK_SANITIZE=OFF -DCLOCKMARK_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$core"
"$core/clockmark" --version

step "done"
