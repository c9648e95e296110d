#!/usr/bin/env bash
# The program on Wayland, natively (Qt's Wayland plug-in, with no X display to
# fall back on), checked from outside as a user would:
# - on weston's headless back-end the window shows (the compositor's own
#   screenshot), the View page says that the desktop decides about staying on
#   top, D-Bus punches and shows the window, and SIGTERM ends it cleanly;
# - on weston nested in a private Xvfb, which gives the compositor a seat with
#   a keyboard, the keyboard punches through the compositor and File > Exit
#   ends the program.
# Usage: wayland-test.sh PATH_TO_CLOCKMARK PATH_TO_SETTINGS_SHEET_TEST. Exit 77
# (skipped) without weston, Qt's Wayland plug-in, Xvfb, xdotool, dbus-daemon,
# gdbus or ImageMagick.
set -euo pipefail
exe=$1
sheet_test=$2
for tool in weston weston-screenshooter Xvfb xdotool dbus-daemon gdbus convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  { echo "skipped: Qt's Wayland plug-in (qt6-wayland) not installed"; exit 77; }

source "$(dirname "$0")/../script-support.sh" wayland

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CONFIG_DIRS=$work/xdg
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME" "$work/data" "$work/shots"
# Wayland and nothing else: with no X display a fall-back is impossible.
unset DISPLAY DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=wayland
export ASAN_OPTIONS=detect_leaks=0
"$exe" settings "Data Path" "$work/data"
"$exe" settings "Disable Sound" 1

bus_address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid")
pids+=($(cat "$work/bus.pid"))
export DBUS_SESSION_BUS_ADDRESS=$bus_address

on_bus() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner Clockmark.Application | grep -q true
}
app() {
  gdbus call --session --dest Clockmark.Application --object-path /Clockmark/Application \
    --method "Clockmark.Application.$1" >/dev/null
}
punches() { cat "$work/data/ClockmarkData.xml" 2>/dev/null | grep -o '<Time>' | wc -l || true; }
# Ends the program started last and checks that it ended well.
ended_well() {
  local status=0
  timeout 30 tail --pid="$program" -f /dev/null || fail "$1: the program did not end"
  wait "$program" || status=$?
  [[ $status == 0 ]] || fail "$1: the program ended with $status"
  grep -i 'xcb' "$work/program.log" && fail "$1: an X11 call on the way"
  return 0
}

# --- weston's headless back-end -----------------------------------------------
weston --backend=headless-backend.so --socket=clockmark-headless --idle-time=0 --use-pixman \
  --width=1024 --height=768 --debug >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/clockmark-headless" || fail "weston did not come up"
export WAYLAND_DISPLAY=clockmark-headless

"$exe" >"$work/program.log" 2>&1 &
program=$!
pids+=($program)
wait_for on_bus || fail "the program did not come up on Wayland"
# The window's face (Qt's window colour) fills a good part of the screen.
window_shown() {
  local shot
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && weston-screenshooter) || return 1
  shot=$(ls "$work"/shots/*.png)
  (($(convert "$shot" -fill white -opaque 'rgb(239,239,239)' -fill black +opaque white \
    -format '%[fx:int(mean*w*h)]' info:) > 60000))
}
wait_for window_shown || fail "no window on the compositor's screen"
echo "headless weston: the window shows"

before=$(punches)
app Punch
punched() { (($(punches) > before)); }
wait_for punched || fail "Punch over D-Bus did not punch"
app ShowWindow
echo "headless weston: D-Bus punched and showed the window"

"$sheet_test" onTop_saysWhereTheDesktopDecides >"$work/sheet.log" 2>&1 ||
  fail "the View page on Wayland: $(cat "$work/sheet.log")"
echo "headless weston: the View page says that the desktop decides about staying on top"

kill -TERM "$program"
ended_well "SIGTERM on headless weston"
echo "headless weston: SIGTERM ended the program cleanly"

# --- weston nested in Xvfb: a keyboard ----------------------------------------
for n in $(seq 170 240); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
x() { DISPLAY=$display "$@"; }
wait_for x xdotool getmouselocation || fail "Xvfb did not come up"
DISPLAY=$display weston --backend=x11-backend.so --socket=clockmark-nested --idle-time=0 --use-pixman \
  --width=1024 --height=768 >"$work/weston-nested.log" 2>&1 &
pids+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/clockmark-nested" || fail "nested weston did not come up"
export WAYLAND_DISPLAY=clockmark-nested

"$exe" >"$work/program.log" 2>&1 &
program=$!
pids+=($program)
wait_for on_bus || fail "the program did not come up on nested weston"
# The compositor gives a new window the keyboard; the pointer rests on the
# compositor's own window so that X hands it the keys.
x xdotool mousemove 5 760
sleep 1
before=$(punches)
# Clockmark > Enter.
x xdotool key alt+c
sleep 0.5
x xdotool key Return
wait_for punched || fail "Clockmark > Enter by keyboard did not punch"
echo "nested weston: the keyboard punched"
# File > Exit.
x xdotool key alt+f
sleep 0.5
x xdotool key x
ended_well "File > Exit by keyboard"
echo "nested weston: File > Exit by keyboard ended the program"
echo "wayland test passed"
