#!/usr/bin/env bash
# The main window as a screen reader reads it over AT-SPI, the desktop's
# accessibility bus: the real program on a private Xvfb and session bus with
# Debian's at-spi-bus-launcher, read from outside by atspi-walk.py, in English,
# German and French. Every control a user can act on has a name, and no two
# share one. Usage: atspi-test.sh PATH_TO_CLOCKMARK. Exit 77 (skipped) without
# Xvfb, dbus-run-session, at-spi-bus-launcher or Python's Atspi bindings
# (gir1.2-atspi-2.0).
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done
[[ -x $launcher ]] || { echo "skipped: at-spi2-core not installed"; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "skipped: gir1.2-atspi-2.0 not installed"; exit 77; }

if [[ -z ${CLOCKMARK_ATSPI_SESSION:-} ]]; then
  # Everything below on a session bus of its own.
  exec env CLOCKMARK_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
fi

source "$here/../script-support.sh" atspi
for n in $(seq 241 300); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
wait_for xdotool getmouselocation || fail "Xvfb did not come up"
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
wait_for dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
  fail "the accessibility bus did not come up"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CONFIG_DIRS=$work/xdg
export XDG_RUNTIME_DIR=$work/runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME" "$work/data"
"$exe" settings "Data Path" "$work/data" >/dev/null
"$exe" settings "Disable Sound" 1 >/dev/null
"$exe" --data-path "$work/data" punch --at 08:00 >/dev/null

for look in "C Clockmark Application" "de_DE.UTF-8 Clockmark" "fr_FR.UTF-8 Clockmark"; do
  read -r lang title <<<"$look"
  LANG=$lang LC_ALL= "$exe" >"$work/clockmark-$lang.log" 2>&1 &
  app=$!
  pids+=($app)
  /usr/bin/python3 "$here/atspi-walk.py" "$title" 30 >"$work/walk-$lang.log" 2>&1 ||
    { cat "$work/walk-$lang.log" >&2; fail "$lang: the main window's controls are not all named"; }
  echo "$lang: $(head -c 300 "$work/walk-$lang.log")"
  kill "$app"
  wait "$app" 2>/dev/null || true
done
echo "PASS"
