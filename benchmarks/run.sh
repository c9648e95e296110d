#!/usr/bin/env bash
# Measures the foundation on twenty years of punches, in one run:
#   - `clockmark punch` and `clockmark show` as whole processes, side by side
#     with `timew stop` of Debian's timewarrior holding the same punches
#     (hyperfine; every run starts from a fresh copy of the data);
#   - a fresh process's first load of the file (store_bench --first-load), and
#     its two parts apart: expat's check and pugixml's tree (medians of RUNS);
#   - the store benchmarks (store_bench): loading the file, finding a day,
#     StoreDay + SaveFile with its flushes beside the floor of writing the same
#     bytes with write + fsync + rename, and the memory of the loaded document.
# Builds a release tree in build/bench. hyperfine and timewarrior are installed
# with apt-get when missing; they serve this script only.
# Environment: RUNS (hyperfine runs per command, default 30), YEARS (default 20),
# KEEP=1 keeps the work folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
runs=${RUNS:-30}
years=${YEARS:-20}

missing=()
command -v hyperfine >/dev/null || missing+=(hyperfine)
command -v timew >/dev/null || missing+=(timewarrior)
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLOCKMARK_BENCHMARKS=ON \
  -DCLOCKMARK_TESTS=OFF -DCLOCKMARK_GUI=OFF >/dev/null
cmake --build "$build" --target clockmark store_bench

work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-bench.XXXXXX")
[[ ${KEEP:-0} == 1 ]] || trap 'rm -rf "$work"' EXIT
# Both programs see the same time zone, home and nothing of the real user.
export TZ=Europe/Berlin HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
  XDG_CONFIG_DIRS=$work/xdg TIMEWARRIORDB=$work/tw.run LC_ALL=C
mkdir -p "$HOME" "$work/data"
clockmark=$build/clockmark

# Clockmark: today empty (a punch is the day's first IN), and today holding
# an IN from 08:00 (a punch is the OUT that ends the interval, as `timew stop`).
python3 "$root/benchmarks/gen_data.py" "$years" "$work/cm.xml"
"$clockmark" settings "Data Path" "$work/data"
cp "$work/cm.xml" "$work/data/ClockmarkData.xml"
# 08:00, or ten minutes ago when that is earlier in the day: an OUT before
# its IN would be refused.
at=08:00
[[ 10#$(date +%H) -ge 9 ]] || at=$(date -d '-10 min' +%H:%M)
"$clockmark" punch --at "$at" >/dev/null
cp "$work/data/ClockmarkData.xml" "$work/cm-open.xml"

# timewarrior: the same closed pairs, and an interval open since 08:00 today
# (or ten minutes ago, when that is earlier in the day).
python3 "$root/benchmarks/to_timew.py" "$work/cm.xml" "$work/tw.snap"
TIMEWARRIORDB=$work/tw.snap timew >/dev/null 2>&1 || true
start=$(date +%Y-%m-%dT$at:00)
TIMEWARRIORDB=$work/tw.snap timew start "$start" >/dev/null

restore_cm() { echo "cp $work/$1 $work/data/ClockmarkData.xml"; }
# As in daily use, the file was last written by clockmark itself (a copy is
# a file written elsewhere, which is checked in full): today's first IN is
# punched afresh, or today is removed again, before each punch; `show` reads
# the file the last of those punches left.
own_open="$(restore_cm cm.xml) && $clockmark punch --at $at >/dev/null"
own_day="$own_open && $clockmark remove-last >/dev/null"
restore_tw="rm -rf $work/tw.run && cp -a $work/tw.snap $work/tw.run"

echo "== whole processes ($runs runs each, 3 warm-up runs; $(nproc) cpus, load $(cut -d' ' -f1-3 /proc/loadavg))"
hyperfine -N --runs "$runs" --warmup 3 --style basic --export-json "$work/cli.json" \
  -n "true (process start floor)" --prepare "true" "true" \
  -n "clockmark --version (Qt Core start floor)" --prepare "true" "$clockmark --version" \
  -n "timew stop" --prepare "bash -c '$restore_tw'" "timew stop" \
  -n "clockmark punch (OUT)" --prepare "bash -c '$own_open'" "$clockmark punch" \
  -n "clockmark punch (first IN of the day)" --prepare "bash -c '$own_day'" "$clockmark punch" \
  -n "clockmark show" --prepare "true" "$clockmark show" \
  -n "clockmark punch (OUT, file written elsewhere)" --prepare "bash -c '$(restore_cm cm-open.xml)'" "$clockmark punch" \
  -n "clockmark show (file written elsewhere)" --prepare "bash -c '$(restore_cm cm-open.xml)'" "$clockmark show" \
  >"$work/hyperfine.log" 2>&1 || { cat "$work/hyperfine.log"; exit 1; }

echo "== a fresh process's first load ($runs runs each)"
mkdir -p "$work/load" && cp "$work/cm.xml" "$work/load/ClockmarkData.xml"
for mode in first-load first-check first-tree; do
  for _ in $(seq "$runs"); do
    "$build/benchmarks/store_bench" "--$mode" "$work/load/ClockmarkData.xml"
  done >"$work/$mode.txt"
done

echo "== store ($(stat -c %s "$work/cm.xml") bytes)"
export CLOCKMARK_BENCH_DATA=$work/cm.xml
"$build/benchmarks/store_bench" --benchmark_out="$work/store.json" --benchmark_out_format=json
# The same load when the allocator keeps freed memory for the next load, as in
# a long-running program: without the cost of first touching fresh pages.
GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=33554432 \
  "$build/benchmarks/store_bench" --benchmark_filter=BM_LoadFile \
  --benchmark_out="$work/store-warm.json" --benchmark_out_format=json

python3 - "$work/cli.json" "$work/store.json" "$work/store-warm.json" "$work" <<'PY'
import json, statistics, sys
cli = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
store = {b["name"]: b for b in json.load(open(sys.argv[2]))["benchmarks"]}
warm = {b["name"]: b for b in json.load(open(sys.argv[3]))["benchmarks"]}
fresh = {m: statistics.median(float(x) for x in open("%s/%s.txt" % (sys.argv[4], m)))
         for m in ("first-load", "first-check", "first-tree")}
print()
print("%-40s %8s %9s %8s %13s" % ("whole process", "min ms", "median ms", "max ms", "cpu (u+s) ms"))
for name, r in cli.items():
    t = [x * 1e3 for x in r["times"]]
    print("%-40s %8.2f %9.2f %8.2f %13.2f" % (name, min(t), statistics.median(t), max(t),
                                             (r["user"] + r["system"]) * 1e3))
print()
print("fresh process, median ms: load %.2f = expat check %.2f + pugixml tree %.2f + the rest"
      % (fresh["first-load"], fresh["first-check"], fresh["first-tree"]))
def median(name):
    return statistics.median(cli[name]["times"]) * 1e3
def cpu(name):
    return (cli[name]["user"] + cli[name]["system"]) * 1e3
def ms(table, name):
    b = table[name]
    return b["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
memory = store["BM_LoadedDocumentMemory/iterations:5"]
punch, timew = "clockmark punch (OUT)", "timew stop"
save, floor = ms(store, "BM_StoreDayAndSave"), ms(store, "BM_WriteFsyncRenameFloor")
rows = [
    ("punch (OUT) median <= 2 x timew stop median", median(punch), 2 * median(timew),
     median(punch) <= 2 * median(timew)),
    ("  the same in cpu time (user + system)", cpu(punch), 2 * cpu(timew),
     cpu(punch) <= 2 * cpu(timew)),
    ("StoreDay+SaveFile <= 3 x write+fsync+rename", save, 3 * floor, save <= 3 * floor),
    ("fresh process's load < 15 ms", fresh["first-load"], 15, fresh["first-load"] < 15),
    ("  a repeated load in one process", ms(store, "BM_LoadFile"), 15,
     ms(store, "BM_LoadFile") < 15),
    ("  the same with memory kept by the allocator", ms(warm, "BM_LoadFile"), 15,
     ms(warm, "BM_LoadFile") < 15),
    ("loaded document < 10 MB (tree, bytes and heap)", memory["document_MB"], 10, memory["document_MB"] < 10),
]
print()
print("%-46s %10s %10s  %s" % ("target", "ours", "reference", "met"))
for name, ours, ref, met in rows:
    print("%-46s %10.2f %10.2f  %s" % (name, ours, ref, "yes" if met else "NO"))
PY
