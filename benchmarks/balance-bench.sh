#!/usr/bin/env bash
# Measures the balance and the year's report as whole processes on twenty
# years of punches, each side by side with `clockmark show` of the same day in
# the same run (farm-bench --vs: A and B take turns, the ratio is taken pair
# by pair). Target: each no slower than 1.5 x show.
# Builds a release tree in build/bench (without GUI and tests).
# Environment: RUNS (default 30), TZ (default Europe/Berlin; set TZ= to run
# as a desktop does, with the zone read from /etc/localtime), KEEP=1 keeps
# the work folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
runs=${RUNS:-30}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLOCKMARK_BENCHMARKS=ON \
  -DCLOCKMARK_TESTS=OFF -DCLOCKMARK_GUI=OFF >/dev/null
cmake --build "$build" --target clockmark >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-balance-bench.XXXXXX")
[[ ${KEEP:-0} == 1 ]] || trap 'rm -rf "$work"' EXIT
export TZ=${TZ-Europe/Berlin} HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
  XDG_CONFIG_DIRS=$work/xdg LC_ALL=C
# Every run stands on the last generated day, an open IN counting up to now.
export CLOCKMARK_FAKE_NOW=$(date -d '2024-06-03 16:30' +%s)
mkdir -p "$HOME" "$work/data"
clockmark=$build/clockmark

python3 "$root/benchmarks/gen_data.py" 20 "$work/data/ClockmarkData.xml" --end 2024-06-03
"$clockmark" settings "Data Path" "$work/data"
"$clockmark" settings "Enable Lunch" 1
"$clockmark" settings "Lunch Time" 30
"$clockmark" settings "Target Friday" 6:00
"$clockmark" dayoff --day 2024-05-30 --kind holiday >/dev/null
"$clockmark" balance

echo "== TZ=${TZ:-(unset)}; $(nproc) cpus, load $(cut -d' ' -f1-3 /proc/loadavg)"
for command in "balance" "report --year 2024" "report --year 2014 --format json"; do
  echo "-- clockmark $command  vs  clockmark show"
  # shellcheck disable=SC2086
  farm-bench -n "$runs" --warmup 3 --timeout 600 --vs "$clockmark show" -- "$clockmark" $command
done
