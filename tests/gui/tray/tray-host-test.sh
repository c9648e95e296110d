#!/usr/bin/env bash
# The tray icon on a real notification area, checked from outside as a user
# would: a private Xvfb with Debian's trayer (an XEmbed tray host) and the real
# program. The icon appears on the tray's bar and the window starts hidden
# ("Startup Minimized" with "Enable Systray"); a double-click on the icon brings
# the window back; the icon's menu punches; a second start in the same session
# (which has no bus) ends and says so. Without a tray host the program
# says why the tray icon cannot be used and stays on the taskbar.
# Usage: tray-host-test.sh PATH_TO_CLOCKMARK. Exit 77 (skipped) without Xvfb,
# trayer or xdotool.
set -euo pipefail
exe=$1
for tool in Xvfb trayer xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-tray.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  # What the programs said is the first clue to why.
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- ${log##*/}" >&2; tail -n 30 "$log" >&2; }
  done
  exit 1
}
# Waits up to 30 s for a command to succeed.
wait_for() {
  local i
  for i in $(seq 300); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

for n in $(seq 170 240); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
wait_for xdotool getmouselocation || fail "Xvfb did not come up"

# A session of its own (home and runtime folder); no session bus, so Qt takes
# the XEmbed tray.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CONFIG_DIRS=$work/xdg
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
# The X and D-Bus client libraries keep a few buffers to the end.
export ASAN_OPTIONS=detect_leaks=0
mkdir -p "$HOME" "$work/data"
"$exe" settings "Data Path" "$work/data"
"$exe" settings "Enable Systray" 1
"$exe" settings "Startup Minimized" 1
"$exe" settings "Disable Sound" 1

main_window_shown() { xdotool search --onlyvisible --name '^Clockmark Application$'; }

# --- With a tray host --------------------------------------------------------
trayer --edge top --align right --widthtype request --height 24 --SetDockType false \
  >/dev/null 2>&1 &
pids+=($!)
wait_for xdotool search --class trayer || fail "trayer did not come up"

"$exe" >"$work/program.log" 2>&1 &
program=$!
pids+=($program)

# The icon is a 22×22 window of the program's, embedded in the tray's bar.
icon=""
find_icon() {
  icon=$(xwininfo -root -tree | awk '/"clockmark": \("clockmark" "clockmark"\) +22x22/ {print $1; exit}')
  [[ -n $icon ]]
}
wait_for find_icon || fail "no tray icon on the tray's bar"
echo "tray icon: window $icon"
sleep 1
main_window_shown && fail "the window shows although it should start in the tray"

xdotool mousemove --window "$icon" 10 10 click --repeat 2 --delay 100 1
wait_for main_window_shown || fail "a double-click on the tray icon did not bring the window back"
echo "double-click brought the window back"

# The icon's menu: "View Clockmark Window", "Add new IN/OUT entry", ...
xdotool mousemove --window "$icon" 10 10 click 3
sleep 1
xdotool key Down Down Return
wait_for grep -q '<Time>' "$work/data/ClockmarkData.xml" ||
  fail "the tray menu's \"Add new IN/OUT entry\" did not punch"
echo "the tray menu punched: $(cat "$work/data/ClockmarkData.xml")"

# A second start in the same session ends at once. With no session bus it
# cannot bring the window back, and says so instead of ending silently.
before=$(cat "$work/data/ClockmarkData.xml")
second_status=0
timeout 30 "$exe" 2>"$work/second.log" || second_status=$?
[[ $second_status == 0 ]] || fail "a second start ended with $second_status"
# (With dbus-launch installed, libdbus would start a bus for the display.)
if ! command -v dbus-launch >/dev/null; then
  grep -q 'already running in this session' "$work/second.log" ||
    fail "a second start without a session bus said nothing"
fi
[[ $(cat "$work/data/ClockmarkData.xml") == "$before" ]] || fail "a second start changed the data"
kill -0 "$program" || fail "a second start ended the running copy"
echo "a second start in the same session ended: $(cat "$work/second.log")"

kill -TERM "$program"
status=0
wait "$program" || status=$?
[[ $status == 0 ]] || { cat "$work/program.log" >&2; fail "the program ended with $status on SIGTERM"; }

# --- Without a tray host -----------------------------------------------------
kill -TERM "${pids[1]}"
wait "${pids[1]}" 2>/dev/null || true
"$exe" >"$work/program2.log" 2>&1 &
program=$!
pids+=($program)
wait_for xdotool search --onlyvisible --name '^Clockmark$' ||
  fail "no word that the tray icon cannot be used"
echo "without a tray host the user is told"
kill -TERM "$program"
wait "$program" || true
echo "tray host test passed"
