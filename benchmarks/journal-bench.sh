#!/usr/bin/env bash
# `clockmark punch` with the change journal beside the same punch without it,
# on twenty years of punches: whole processes with hyperfine, side by side,
# every run from a fresh copy of the data file. The journal already holds a
# year of records (as after a year of daily use), so the append is measured
# on a file of realistic size.
# BEFORE: a `clockmark` built from a commit before the journal (required).
# AFTER: the `clockmark` to compare (default: a release build of this tree in
# build/bench). Environment: RUNS (default 30), YEARS (default 20).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-30}
years=${YEARS:-20}
before=${BEFORE:?set BEFORE to a clockmark built without the journal}
after=${AFTER:-}
if [[ -z $after ]]; then
  build=$root/build/bench
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLOCKMARK_TESTS=OFF \
    -DCLOCKMARK_GUI=OFF >/dev/null
  cmake --build "$build" --target clockmark
  after=$build/clockmark
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-journal-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TZ=Europe/Berlin HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
  XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_DIRS=$work/xdg LC_ALL=C CLOCKMARK_MACHINE=bench
mkdir -p "$HOME" "$work/before" "$work/after"
# 2026-12-15 08:00 in Berlin: a later punch of the day, its daily backup kept.
export CLOCKMARK_FAKE_NOW=$(TZ=Europe/Berlin date -d '2026-12-15 08:00' +%s)

python3 "$root/benchmarks/gen_data.py" "$years" "$work/cm.xml" --end 2026-12-15
for side in before after; do
  cp "$work/cm.xml" "$work/$side/ClockmarkData.xml"
done
"$before" --data-path "$work/before" punch >/dev/null
cp "$work/before/ClockmarkData.xml" "$work/cm-open.xml"
# A year of punches in the journal: four records a working day.
python3 - "$work/after/ClockmarkHistory-bench-2026.jsonl" <<'PY'
import datetime, json, sys, uuid
with open(sys.argv[1], "w") as out:
    day = datetime.date(2026, 1, 1)
    while day.year == 2026:
        if day.weekday() < 5:
            clocks = []
            for clock in ("08:00", "12:00", "12:30", "16:30"):
                before = list(clocks) or None
                clocks.append(clock)
                out.write(json.dumps({"v": 1, "id": str(uuid.uuid4()),
                                      "time": "%sT%s:00+01:00" % (day, clock), "machine": "bench",
                                      "path": "window", "action": "punch", "kind": "entries",
                                      "day": str(day), "before": before, "after": list(clocks)},
                                     separators=(",", ":")) + "\n")
        day += datetime.timedelta(days=1)
PY
wc -lc "$work/after/ClockmarkHistory-bench-2026.jsonl"

hyperfine -N --runs "$runs" --warmup 3 --style basic --export-json "${EXPORT:-$work/punch.json}" \
  -n "clockmark punch, before (no journal)" \
  --prepare "cp $work/cm-open.xml $work/before/ClockmarkData.xml" \
  "$before --data-path $work/before punch" \
  -n "clockmark punch, after (journalled)" \
  --prepare "cp $work/cm-open.xml $work/after/ClockmarkData.xml" \
  "$after --data-path $work/after punch"
