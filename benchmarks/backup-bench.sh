#!/usr/bin/env bash
# The first punch of a day, which keeps the daily backup first, beside a later
# punch of the same day, on twenty years of punches: whole processes with
# hyperfine, each run on a fresh copy of the data (and, for the first punch,
# no backup of the day yet). Builds a release tree in build/bench.
# Environment: RUNS (default 30), YEARS (default 20).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
runs=${RUNS:-30}
years=${YEARS:-20}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLOCKMARK_TESTS=OFF \
  -DCLOCKMARK_GUI=OFF >/dev/null
cmake --build "$build" --target clockmark

work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-backup-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TZ=Europe/Berlin HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
  XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_DIRS=$work/xdg LC_ALL=C
mkdir -p "$HOME" "$work/data"
backups=$XDG_DATA_HOME/Clockmark/backups
clockmark="$build/clockmark --data-path $work/data"
# 2026-12-15 08:00 in Berlin.
export CLOCKMARK_FAKE_NOW=$(TZ=Europe/Berlin date -d '2026-12-15 08:00' +%s)

python3 "$root/benchmarks/gen_data.py" "$years" "$work/cm.xml" --end 2026-12-15
cp "$work/cm.xml" "$work/data/ClockmarkData.xml"
$clockmark punch >/dev/null
cp "$work/data/ClockmarkData.xml" "$work/cm-open.xml"
ls "$backups"

first="rm -rf $backups && cp $work/cm.xml $work/data/ClockmarkData.xml"
later="cp $work/cm-open.xml $work/data/ClockmarkData.xml"
hyperfine -N --runs "$runs" --warmup 3 --style basic \
  -n "first punch of the day (backup included)" --prepare "bash -c '$first'" "$clockmark punch" \
  -n "later punch of the day" --prepare "bash -c '$later'" "$clockmark punch"
