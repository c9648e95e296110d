#!/usr/bin/env bash
# The long kill soak: every writing command of the command line (punch, edit,
# remove-last, dayoff, undo, restore, salvage --write, import-dat, resolve)
# killed with SIGKILL at random moments, ROUNDS times each (default 1000),
# after which the data file, the days-off file and the history must each be
# as before or as after the command, and no lock may be left. Every build
# runs the same tests with a few rounds; this runs them in full.
#   scripts/kill-soak.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/test"
rounds=${1:-1000}
if [[ ! -x "$build/tests/cli/cli_store_faults_tests" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCLOCKMARK_SANITIZE=ON >/dev/null
    cmake --build "$build" --target cli_store_faults_tests clockmark
fi
export QT_QPA_PLATFORM=offscreen
CLOCKMARK_SOAK_ROUNDS=$rounds exec "$build/tests/cli/cli_store_faults_tests" \
    --gtest_filter='*KilledAtAnyMoment*'
