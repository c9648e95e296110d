#!/usr/bin/env bash
# Measures the desktop program on twenty years of punches, in one run:
#   - cold start to the mapped main window and its resident memory, beside
#     its floor, a bare Qt program showing the same form (bare_dialog), and
#     Debian's gtimelog holding the same punches (benchmarks/gui-start.sh, a
#     private Xvfb; each gets a session bus of its own, as on a desktop);
#   - a click on the punch button until the day is saved, beside the floor of
#     writing the same bytes with write + fsync + rename (gui_punch_bench);
#   - the Report command until the report window is painted with a month
#     (gui_report_bench).
# Builds a release tree in build/bench-gui (or BUILD). gtimelog and xdotool are installed
# with apt-get when missing; they serve this script only.
# Environment: RUNS (start-up runs per program, default 10), PUNCHES (default
# 50), YEARS (default 20), KEEP=1 keeps the work folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/bench-gui}
runs=${RUNS:-10}
punches=${PUNCHES:-50}
years=${YEARS:-20}

missing=()
command -v gtimelog >/dev/null || missing+=(gtimelog)
command -v xdotool >/dev/null || missing+=(xdotool)
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLOCKMARK_BENCHMARKS=ON \
  -DCLOCKMARK_TESTS=OFF >/dev/null
cmake --build "$build" --target clockmark clockmark-desktop clockmark-sound clockmark-report-chart \
  gui_punch_bench gui_report_bench bare_dialog

work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-gui-bench.XXXXXX")
[[ ${KEEP:-0} == 1 ]] || trap 'rm -rf "$work"' EXIT
export TZ=Europe/Berlin LC_ALL=C
unset XDG_CONFIG_DIRS XDG_DATA_DIRS

# The same punches for both; today is left empty.
python3 "$root/benchmarks/gen_data.py" "$years" "$work/cm.xml"
python3 "$root/benchmarks/gui-gtimelog-data.py" "$work/cm.xml" "$work/timelog.txt"

cm=$work/home.cm
mkdir -p "$cm/.config" "$cm/data" "$cm/runtime"
chmod 700 "$cm/runtime"
printf '[General]\nData Path=%s\n' "$cm/data" >"$cm/.config/Clockmark.conf"
gt=$work/home.gt
mkdir -p "$gt/.local/share/gtimelog" "$gt/.config" "$gt/.cache" "$gt/runtime"
chmod 700 "$gt/runtime"

echo "== cold start to mapped window ($runs runs after 1 warm-up; $(nproc) cpus, load $(cut -d' ' -f1-3 /proc/loadavg))"
echo "   data: $(stat -c %s "$work/cm.xml") bytes ClockmarkData.xml, $(stat -c %s "$work/timelog.txt") bytes timelog.txt"
# Clockmark without and with a session bus (a desktop has one; without it the
# accessibility bridge tries to start one in the background).
for bus in 0 1; do
  HOME=$cm XDG_CONFIG_HOME=$cm/.config XDG_RUNTIME_DIR=$cm/runtime GUI_DBUS=$bus \
    GUI_PREPARE="cp '$work/cm.xml' '$cm/data/ClockmarkData.xml'" \
    "$root/benchmarks/gui-start.sh" "$build/clockmark" "^Clockmark Application\$" "$runs"
done
HOME=$cm XDG_CONFIG_HOME=$cm/.config XDG_RUNTIME_DIR=$cm/runtime GUI_DBUS=1 \
  "$root/benchmarks/gui-start.sh" "$build/benchmarks/bare_dialog" "^Bare Dialog\$" "$runs"
HOME=$gt XDG_CONFIG_HOME=$gt/.config XDG_DATA_HOME=$gt/.local/share XDG_CACHE_HOME=$gt/.cache \
  XDG_RUNTIME_DIR=$gt/runtime GUI_DBUS=1 \
  GUI_PREPARE="cp '$work/timelog.txt' '$gt/.local/share/gtimelog/timelog.txt'" \
  "$root/benchmarks/gui-start.sh" gtimelog "^Time Log\$" "$runs"

echo "== punch click to saved file ($punches punches; floor: write + fsync + rename of the same bytes)"
HOME=$cm XDG_RUNTIME_DIR=$cm/runtime TMPDIR=$work "$build/benchmarks/gui_punch_bench" "$work/cm.xml" "$punches"

echo "== Report command to the report window painted with a month"
HOME=$cm XDG_RUNTIME_DIR=$cm/runtime TMPDIR=$work "$build/benchmarks/gui_report_bench" "$work/cm.xml"
