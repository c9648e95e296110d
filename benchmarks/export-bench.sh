#!/usr/bin/env bash
# Measures the export command as whole processes on twenty years of punches:
#   - CSV of all twenty years (target: median under 100 ms);
#   - a workbook of the last year with timespans (target: median under 250 ms);
#   - the text export of twenty years, and `clockmark --version` as the floor
#     of a Qt Core program's start-up.
# Builds a release tree in build/bench (without GUI and tests) and uses
# hyperfine. Environment: RUNS (default 30), KEEP=1 keeps the work folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
runs=${RUNS:-30}

if ! command -v hyperfine >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends hyperfine
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLOCKMARK_BENCHMARKS=ON \
  -DCLOCKMARK_TESTS=OFF -DCLOCKMARK_GUI=OFF >/dev/null
cmake --build "$build" --target clockmark

work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-export-bench.XXXXXX")
[[ ${KEEP:-0} == 1 ]] || trap 'rm -rf "$work"' EXIT
export TZ=Europe/Berlin HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
  XDG_CONFIG_DIRS=$work/xdg LC_ALL=C
mkdir -p "$HOME" "$work/data"
clockmark=$build/clockmark

python3 "$root/benchmarks/gen_data.py" 20 "$work/data/ClockmarkData.xml" --end 2024-06-03
"$clockmark" settings "Data Path" "$work/data"
"$clockmark" settings "Enable Lunch" 1 >/dev/null
"$clockmark" settings "Lunch Time" 30 >/dev/null

echo "== export as whole processes ($runs runs each; $(nproc) cpus, load $(cut -d' ' -f1-3 /proc/loadavg))"
hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/export.json" \
  -n "clockmark --version" "$clockmark --version" \
  -n "export csv, 20 years" \
  "$clockmark export --from 2004-06-03 --to 2024-06-02 --format csv --output $work/out.csv" \
  -n "export text, 20 years" \
  "$clockmark export --from 2004-06-03 --to 2024-06-02 --format text --output $work/out.txt" \
  -n "export xlsx, 1 year (row, timespans)" \
  "$clockmark export --from 2023-06-03 --to 2024-06-02 --format xlsx --timespan --output $work/out.xlsx" \
  -n "export xlsx, 1 year (column, timespans)" \
  "$clockmark export --from 2023-06-03 --to 2024-06-02 --format xlsx --layout column --timespan --output $work/out2.xlsx"

python3 - "$work/export.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
targets = {"export csv, 20 years": 100, "export xlsx, 1 year (row, timespans)": 250,
           "export xlsx, 1 year (column, timespans)": 250}
print("\n| command | median ms | min ms | CPU (user + sys) ms | target |")
print("|---|---|---|---|---|")
for name, r in results.items():
    median = r["median"] * 1000
    target = targets.get(name)
    verdict = "" if target is None else f"< {target} ms: {'met' if median < target else 'NOT met'}"
    print(f"| {name} | {median:.1f} | {r['min'] * 1000:.1f} | "
          f"{(r['user'] + r['system']) * 1000:.1f} | {verdict} |")
PY
