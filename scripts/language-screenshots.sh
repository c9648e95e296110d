#!/usr/bin/env bash
# Takes docs/languages/<look>-<window>.png: the main window, the settings
# sheet, the report window and the forgotten-OUT reminder (its question and
# the time dialog it leads to) in German ("de") and French ("fr"), and in
# English on qt6ct's dark "darker" colour scheme ("dark"), under a private
# Xvfb with openbox, on three sample weeks and a working day in progress
# whose day before was left without its OUT.
# Usage: scripts/language-screenshots.sh [BUILD_DIR]   (default build/release, built here)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
out=$root/docs/languages

if [[ -z ${1:-} ]]; then
  "$root/scripts/setup.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLOCKMARK_TESTS=OFF >/dev/null
  cmake --build "$build" --target clockmark
fi
for tool in Xvfb openbox xwininfo xdotool import python3; do
  command -v "$tool" >/dev/null || { echo "language-screenshots: $tool not found" >&2; exit 2; }
done
[[ -f /usr/share/qt6ct/colors/darker.conf ]] ||
  { echo "language-screenshots: qt6ct is not installed (apt-get install qt6ct)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid="" wm_pid="" app_pid=""
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The debug build checks for leaks at exit, which a killed program has.
export ASAN_OPTIONS=detect_leaks=0

# Mid-afternoon now, whatever the hour of the run.
utc_hour=$(date -u +%H)
offset=$(( (14 - 10#$utc_hour + 36) % 24 - 12 ))
export TZ="CMK$(( -offset ))"

display=""
for n in $(seq 95 160); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { display=:$n; break; }
done
[[ -n $display ]] || { echo "language-screenshots: no free X display" >&2; exit 2; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

# A fresh home with the sample data; the day before today lacks its OUT.
make_home() {
  export HOME=$work/$1 XDG_CONFIG_HOME=$work/$1/config XDG_RUNTIME_DIR=$work/$1/runtime
  mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME/qt6ct" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  python3 - "$HOME/Documents/ClockmarkData.xml" <<'PY'
import datetime as dt, random, sys
rng = random.Random(7)
now = dt.datetime.now()
today = now.date()
days = []
for back in range(24, 0, -1):
    day = today - dt.timedelta(days=back)
    if day.weekday() >= 5:
        continue
    start = 7 * 60 + 45 + rng.randint(0, 30)
    lunch = 12 * 60 + rng.randint(-10, 15)
    days.append((day, [start, lunch, lunch + rng.randint(28, 40), 16 * 60 + 15 + rng.randint(0, 60)]))
yesterday = today - dt.timedelta(days=1)
days = [d for d in days if d[0] != yesterday] + [(yesterday, [8 * 60 + 2, 12 * 60 + 5, 12 * 60 + 38])]
minutes = now.hour * 60 + now.minute
days.append((today, [minutes - 392, minutes - 149, minutes - 117]))
xml = "<TimeList>" + "".join(
    "<Date value='%s'>%s</Date>" % (d.isoformat(), "".join("<Time>%02d:%02d</Time>" % divmod(m, 60) for m in ms))
    for d, ms in days) + "</TimeList>"
open(sys.argv[1], "w").write(xml)
PY
  cat > "$XDG_CONFIG_HOME/Clockmark.conf" <<CONF
[General]
Data Path=$HOME/Documents
Enable Lunch=1
Lunch Time=30
Out Reminder=1
Reminders as notifications=0
CONF
  cat > "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
}

# The newest visible window of the program that is not in the list given.
new_window() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --pid "$app_pid" --onlyvisible --name . 2>/dev/null); do
      [[ " $* " == *" $id "* ]] && continue
      # Menus and tool tips are no windows of their own here.
      (( $(xwininfo -id "$id" | awk '/Width:/ {print $2}') >= 200 )) || continue
      echo "$id"
      return 0
    done
    sleep 0.1
  done
  return 1
}

shot() {
  sleep 1
  import -window "$1" "$out/$2.png"
  echo "language-screenshots: wrote $out/$2.png"
}

mkdir -p "$out"
for look in "de de_DE.UTF-8" "fr fr_FR.UTF-8" "dark C.UTF-8"; do
  read -r name lang <<<"$look"
  make_home "$name"
  theme=""
  [[ $name == dark ]] && theme=qt6ct
  LANG=$lang LC_ALL= LANGUAGE= QT_QPA_PLATFORMTHEME=$theme "$build/clockmark" >"$work/log-$name.txt" 2>&1 &
  app_pid=$!
  # The question about yesterday comes with the main window.
  sleep 3
  windows=$(xdotool search --pid "$app_pid" --onlyvisible --name . 2>/dev/null || true)
  [[ -n ${SCREENSHOT_DEBUG:-} ]] && for id in $windows; do echo "$id $(xdotool getwindowname "$id")"; xwininfo -id "$id" | grep -E 'Width|Height'; done >&2
  main="" question=""
  for id in $windows; do
    if [[ $(xdotool getwindowname "$id") == Clockmark* && -z $main ]] &&
       xwininfo -id "$id" | grep -q 'Width: [3-9][0-9][0-9]' && [[ -z $question || $id != "$question" ]]; then
      main=$id
    else
      question=$id
    fi
  done
  [[ -n $main && -n $question ]] ||
    { echo "language-screenshots: no main window and question ($windows)" >&2; cat "$work/log-$name.txt" >&2; exit 1; }
  xdotool windowactivate --sync "$question" 2>/dev/null || true
  shot "$question" "$name-reminder"
  # Yes: the time dialog asks when the day before ended.
  xdotool key --clearmodifiers Return
  time_dialog=$(new_window $windows) || { echo "language-screenshots: no time dialog" >&2; exit 1; }
  shot "$time_dialog" "$name-reminder-time"
  xdotool key --clearmodifiers Escape
  sleep 0.5
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  shot "$main" "$name-main"

  xdotool key --clearmodifiers alt+c
  sleep 0.3
  xdotool key r
  report=$(new_window $windows) || { echo "language-screenshots: no report window" >&2; exit 1; }
  shot "$report" "$name-report"
  xdotool key --clearmodifiers Escape
  sleep 0.5
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  # The Settings... button, bottom left.
  height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
  xdotool mousemove --window "$main" 50 $(( height - 24 )) click 1
  sheet=$(new_window $windows "$report") || { echo "language-screenshots: no settings sheet" >&2; exit 1; }
  shot "$sheet" "$name-settings"
  xdotool key --clearmodifiers Escape
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
done
