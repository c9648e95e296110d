#!/usr/bin/env bash
# The tray icon on a real notification area, checked from outside as a user
# would: a private Xvfb with Debian's trayer (an XEmbed tray host) and the real
# program. The icon appears on the tray's bar and the window starts hidden
# ("Startup Minimized" with "Enable Systray"); a double-click on the icon brings
# the window back; the icon's menu punches; a second start in the same session
# (which has no bus) ends and says so. A tray host that comes after the
# program still gets the icon, and the window waits in the taskbar until then.
# Then, on a session bus of its own, with no window manager and with openbox,
# the window is put in the tray and brought back twenty times in a row each
# way a user has: a double-click on the icon, a second start, and a bare
# D-Bus call; each time it must be mapped, active and on the current desktop.
# Last, a StatusNotifierItem host (a stand-in watcher on a bus of its own, as
# KDE's panel and most bars are): the icon registers there instead, a click
# brings the window back, and every command is in its menu.
# Usage: tray-host-test.sh PATH_TO_CLOCKMARK PATH_TO_SNI_WATCHER. Exit 77
# (skipped) without Xvfb, trayer, xdotool, openbox, dbus-daemon or gdbus.
set -euo pipefail
exe=$1
watcher=$2
for tool in Xvfb trayer xdotool xwininfo openbox dbus-daemon dbus-send gdbus; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done

source "$(dirname "$0")/../script-support.sh" tray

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

# Starts the tray host, as a dock for the window manager or not ($1: true or
# false); its pid is in $trayer.
start_trayer() {
  trayer --edge top --align right --widthtype request --height 24 --SetDockType "$1" \
    >/dev/null 2>&1 &
  trayer=$!
  pids+=($trayer)
}

# --- With a tray host --------------------------------------------------------
start_trayer false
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

# --- Bringing the window back, again and again --------------------------------
# A private session bus, so that a second start and dbus-send reach the running
# copy; it has no StatusNotifierItem watcher, so Qt still takes trayer's tray.
bus_address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid")
pids+=($(cat "$work/bus.pid"))
export DBUS_SESSION_BUS_ADDRESS=$bus_address

window=""
# The icon's window bears the program's name too.
find_window() {
  local found
  window=""
  for found in $(xdotool search --pid "$program" --name '^Clockmark Application$'); do
    [[ -n $icon && $found == $((icon)) ]] || window=$found
  done
  [[ -n $window ]]
}
# Mapped and viewable (with a window manager: not iconified either), the
# active window, on the desktop on show.
window_back() {
  # Started in the tray, the window is made when it is first shown.
  [[ -n $window ]] || find_window || return 1
  xwininfo -id "$window" | grep -q 'Map State: IsViewable' || return 1
  if [[ -n $wm ]]; then
    [[ $(xdotool getactivewindow) == $((window)) ]] || return 1
    # The window comes to the user's desktop, not the user to the window's.
    [[ $(xdotool get_desktop) == "$desktop" ]] || return 1
    [[ $(xdotool get_desktop_for_window "$window") == "$desktop" ]] || return 1
  else
    [[ $(xdotool getwindowfocus) == $((window)) ]] || return 1
  fi
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
on_bus() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames | grep -q '"Clockmark.Application"'
}
window_gone() { [[ -n $window ]] && ! xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }
# Into the tray as a user does it: the window manager's close (Alt+F4 in
# openbox); with no window manager there is no close button, and the Window
# menu's Minimize does it.
put_in_tray() {
  if [[ -n $wm ]]; then
    xdotool windowactivate --sync "$window"
    xdotool key alt+F4
  else
    xdotool windowfocus --sync "$window"
    xdotool key alt+w
    sleep 0.2
    xdotool key Return
  fi
  wait_for window_gone || fail "$1: the window did not go to the tray ($setup)"
}
bring_back() {
  local how=$1 round=$2
  case $how in
    double-click) xdotool mousemove --window "$icon" 10 10 click --repeat 2 --delay 100 1 ;;
    second-start)
      local status=0
      timeout 30 "$exe" 2>"$work/again.log" || status=$?
      [[ $status == 0 ]] ||
        fail "a second start ended with status $status ($setup): $(cat "$work/again.log")" ;;
    dbus-send)
      dbus-send --session --dest=Clockmark.Application /Clockmark/Application \
        Clockmark.Application.ShowWindow ;;
  esac
  # A miss is a window that stays away; 15 s is far beyond a mapping's 300 ms,
  # even on a machine busy with a parallel test run.
  local i
  for i in $(seq 150); do window_back && return 0; sleep 0.1; done
  [[ -n $window ]] && xwininfo -id "$window" >&2
  fail "$how, round $round: the window did not come back ($setup)"
}

for setup in "no window manager" "openbox"; do
  wm=""
  desktop=0
  if [[ $setup == openbox ]]; then
    openbox >/dev/null 2>&1 &
    wm=$!
    pids+=($wm)
    wait_for wm_running || fail "openbox did not come up"
    # The tray again, as a dock, which the window manager shows on every
    # desktop as a panel's tray is.
    kill -TERM "$trayer"
    wait "$trayer" 2>/dev/null || true
    start_trayer true
    wait_for xdotool search --class trayer || fail "trayer did not come up ($setup)"
  fi
  "$exe" >"$work/program3.log" 2>&1 &
  program=$!
  window=""
  pids+=($program)
  wait_for find_icon || fail "no tray icon ($setup)"
  wait_for on_bus || fail "the program is not on the session bus ($setup)"
  # It starts in the tray ("Startup Minimized").
  for how in double-click second-start dbus-send; do
    for round in $(seq 20); do
      # With a window manager the user is on another desktop each time.
      desktop=$((round % 2))
      [[ -n $wm ]] && xdotool set_desktop "$desktop"
      bring_back "$how" "$round"
      put_in_tray "$how, round $round"
    done
    echo "$setup: $how brought the window back 20 times out of 20"
  done
  if [[ -n $wm ]]; then
    # Minimized from the title bar, it goes to the tray too, and comes back.
    desktop=0
    xdotool set_desktop 0
    bring_back double-click 0
    for round in $(seq 5); do
      xdotool windowminimize "$window"
      wait_for window_gone || fail "a minimized window stayed on screen"
      sleep 0.3
      bring_back double-click "$round"
    done
    echo "$setup: minimized into the tray and back 5 times out of 5"
    # Left on screen on one desktop while the user works on another.
    for round in $(seq 5); do
      desktop=$((round % 2))
      xdotool set_desktop "$desktop"
      bring_back second-start "$round"
    done
    echo "$setup: a second start brought the window to the user's desktop 5 times out of 5"
  fi
  kill -TERM "$program"
  wait "$program" || fail "the program ended badly ($setup)"
  [[ -n $wm ]] && { kill -TERM "$wm"; wait "$wm" 2>/dev/null || true; }
done
unset DBUS_SESSION_BUS_ADDRESS

# --- The tray host after the program ------------------------------------------
# At logon the panel may come after the program: the window waits in the
# taskbar with no word yet, and once the tray host is there the icon shows and
# the window, started minimized, goes into the tray. (That the user is told
# after a minute without one is DesktopTest's, on a clock of its own.)
kill -TERM "$trayer"
wait "$trayer" 2>/dev/null || true
"$exe" >"$work/program2.log" 2>&1 &
program=$!
pids+=($program)
wait_for main_window_shown || fail "without a tray host the window is not in the taskbar"
sleep 2
xdotool search --onlyvisible --name '^Clockmark$' >/dev/null &&
  fail "told at once that the tray icon cannot be used, before the panel had a chance"
start_trayer false
wait_for find_icon || fail "no tray icon once the tray host came"
main_window_hidden() { ! main_window_shown; }
wait_for main_window_hidden || fail "the window started minimized did not go into the late tray"
echo "a tray host that came after the program got the icon and the window"
kill -TERM "$program"
wait "$program" || true

# --- A StatusNotifierItem host ------------------------------------------------
# No XEmbed tray this time: only the watcher on the session bus.
kill -TERM "$trayer"
wait "$trayer" 2>/dev/null || true
bus_address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus2.pid")
pids+=($(cat "$work/bus2.pid"))
export DBUS_SESSION_BUS_ADDRESS=$bus_address
"$watcher" >"$work/watcher.out" 2>"$work/watcher.log" &
pids+=($!)
wait_for grep -q '^ready' "$work/watcher.out" || fail "the StatusNotifierItem watcher did not come up"
punches() { grep -o '<Time>' "$work/data/ClockmarkData.xml" | wc -l; }
before=$(punches)
"$exe" >"$work/program4.log" 2>&1 &
program=$!
pids+=($program)
wait_for grep -q '^item ' "$work/watcher.out" || fail "the tray icon did not register with the watcher"
item=$(awk '/^item / {print $2; exit}' "$work/watcher.out")
echo "the tray icon registered as a StatusNotifierItem: $item"
sni() { gdbus call --session --dest "$item" "$@"; }
find_icon && fail "an XEmbed icon although a StatusNotifierItem host is there"
sleep 1
main_window_shown && fail "the window shows although it should start in the tray"
# Hosts send a plain click as the item's Activate.
sni --object-path /StatusNotifierItem --method org.kde.StatusNotifierItem.Activate 10 10 >/dev/null
wait_for main_window_shown || fail "a click on the StatusNotifierItem did not bring the window back"
echo "a click on the item brought the window back"
menu=$(sni --object-path /StatusNotifierItem --method org.freedesktop.DBus.Properties.Get \
  org.kde.StatusNotifierItem Menu | sed -n "s/.*objectpath '\([^']*\)'.*/\1/p")
[[ -n $menu ]] || fail "the StatusNotifierItem has no menu"
layout=$(sni --object-path "$menu" --method com.canonical.dbusmenu.GetLayout -- 0 -1 '[]')
# Some hosts never send clicks: the menu holds every command.
id_of() { grep -oE "\(([0-9]+), \{[^}]*'label': <'$1'>" <<<"$layout" | grep -oE '^\([0-9]+' | tr -d '('; }
# Labels carry their keys as dbusmenu writes them: "_View Clockmark Window".
for label in "_View Clockmark Window" "_Add new IN/OUT entry" "_Settings..." "_Export..." \
  "_Report..." "A_bout..." "E_xit"; do
  [[ -n $(id_of "$label") ]] || fail "the StatusNotifierItem's menu lacks \"$label\": $layout"
done
# Above them, greyed, what today holds: what the punch will do.
grep -qE "'enabled': <false>, 'label': <'(IN since [0-9]{2}:[0-9]{2}|OUT) |'label': <'(IN since [0-9]{2}:[0-9]{2}|OUT) [^']*'>, 'enabled': <false>" <<<"$layout" ||
  fail "the StatusNotifierItem's menu does not say what today holds: $layout"
sni --object-path "$menu" --method com.canonical.dbusmenu.Event "$(id_of '_Add new IN/OUT entry')" \
  clicked '<0>' 0 >/dev/null
punched() { (($(punches) > before)); }
wait_for punched || fail "the StatusNotifierItem menu's \"Add new IN/OUT entry\" did not punch"
echo "the StatusNotifierItem menu punched"
sni --object-path "$menu" --method com.canonical.dbusmenu.Event "$(id_of 'E_xit')" clicked '<0>' 0 \
  >/dev/null
status=0
timeout 30 tail --pid="$program" -f /dev/null || fail "the menu's Exit did not end the program"
wait "$program" || status=$?
[[ $status == 0 ]] || fail "the program ended with $status after the menu's Exit"
echo "the StatusNotifierItem menu's Exit ended the program"
unset DBUS_SESSION_BUS_ADDRESS
echo "tray host test passed"
