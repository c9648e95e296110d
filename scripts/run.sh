#!/usr/bin/env bash
# Set up (missing packages only), build in release mode and start Clockmark.
# Arguments are passed to the program, e.g. `scripts/run.sh show`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLOCKMARK_TESTS=OFF >/dev/null
cmake --build "$build"
exec "$build/clockmark" "$@"
