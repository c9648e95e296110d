#!/usr/bin/env bash
# Usage: exit-bench.sh PATH_TO_CLOCKMARK [RUNS]
#   How long the desktop program takes to end: from the request (Esc in the
#   main window, or Exit in the tray icon's menu) until the process is gone,
#   with "Auto OUT Entry" on, so the time includes saving the automatic OUT.
#   Each run starts the program on twenty years of punches with the tray icon
#   and the sounds on (the start punches, so a sound has played), waits a
#   second, asks it to end and waits for the process (bash `wait`). Runs on a
#   private Xvfb with Debian's trayer, a session bus of its own, a PulseAudio
#   server with a null sink when pulseaudio is installed (otherwise there is
#   no audio output and no sound is set up), without a window manager and
#   with openbox. Prints min/median/max per case; per-run figures on stderr.
#   For the figures in docs/benchmarks.md use a release build; with the ASan
#   test build, set ASAN_OPTIONS=detect_leaks=0 or the leak check is timed too.
# Environment: YEARS (default 20).
set -euo pipefail
exe=$(realpath "$1")
runs=${2:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in Xvfb trayer xdotool xwininfo openbox dbus-daemon python3; do
  command -v "$tool" >/dev/null || { echo "exit-bench: $tool not found" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-exit-bench.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wait_for() {
  local i
  for i in $(seq 300); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "exit-bench: gave up waiting for $*" >&2
  exit 1
}
now_us() { local t=${EPOCHREALTIME/./}; echo $((10#$t)); }

for n in $(seq 180 250); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
wait_for xdotool getmouselocation

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CONFIG_DIRS=$work/xdg
export XDG_RUNTIME_DIR=$work/runtime TZ=Europe/Berlin LC_ALL=C
unset QT_QPA_PLATFORM
mkdir -p "$HOME" "$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
python3 "$root/benchmarks/gen_data.py" "${YEARS:-20}" "$work/punches.xml" >/dev/null 2>&1
base=$(grep -o '<Time>' "$work/punches.xml" | wc -l)
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid")
pids+=($(cat "$work/bus.pid"))
export DBUS_SESSION_BUS_ADDRESS=$bus
audio="no audio output"
if command -v pulseaudio >/dev/null; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --load=module-null-sink \
    --load=module-native-protocol-unix >/dev/null 2>&1 &
  pids+=($!)
  wait_for test -S "$XDG_RUNTIME_DIR/pulse/native"
  audio="PulseAudio null sink"
fi
for setting in "Data Path=$work/data" "Enable Systray=1" "Disable Sound=0" "Auto IN Entry=1" \
  "Auto OUT Entry=1"; do
  "$exe" settings "${setting%%=*}" "${setting#*=}" >/dev/null
done
trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
  >/dev/null 2>&1 &
pids+=($!)
wait_for xdotool search --class trayer

icon=""
find_icon() {
  icon=$(xwininfo -root -tree | awk '/"clockmark": \("clockmark" "clockmark"\) +22x22/ {print $1; exit}')
  [[ -n $icon ]]
}
window=""
find_window() { window=$(xdotool search --onlyvisible --name '^Clockmark Application$' | head -1); [[ -n $window ]]; }

# One run: start, settle, ask to end; prints the milliseconds to stdout.
run_once() {
  local how=$1 program t0 t1
  cp "$work/punches.xml" "$work/data/ClockmarkData.xml"
  "$exe" >>"$work/program.log" 2>&1 &
  program=$!
  wait_for find_window
  wait_for find_icon
  sleep 1
  if [[ $how == Esc ]]; then
    xdotool windowfocus --sync "$window"
    t0=$(now_us)
    xdotool key Escape
  else
    # The menu's last item is Exit.
    xdotool mousemove --window "$icon" 10 10 click 3
    sleep 0.5
    xdotool key Up
    sleep 0.2
    t0=$(now_us)
    xdotool key Return
  fi
  wait "$program" || true
  t1=$(now_us)
  # The IN of the start and the automatic OUT.
  [[ $(grep -o '<Time>' "$work/data/ClockmarkData.xml" | wc -l) == $((base + 2)) ]] ||
    { echo "exit-bench: the automatic OUT was not saved" >&2; exit 1; }
  echo $(((t1 - t0) / 1000))
}

echo "== request -> process gone ($runs runs each; $audio; $(nproc) cpus, load $(cut -d' ' -f1-3 /proc/loadavg))"
for wm in none openbox; do
  if [[ $wm == openbox ]]; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
    wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
  fi
  for how in Esc "tray Exit"; do
    times=()
    for r in $(seq "$runs"); do
      ms=$(run_once "$how")
      echo "  $wm, $how, run $r: $ms ms" >&2
      times+=("$ms")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v label="window manager $wm, $how" '
      { v[NR] = $1 } END { printf "%-36s min %4d  median %4d  max %4d ms\n", label, v[1], v[int((NR + 1) / 2)], v[NR] }'
  done
done
