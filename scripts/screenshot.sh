#!/usr/bin/env bash
# Takes docs/screenshot.png, docs/report-screenshot.png,
# docs/report-year-screenshot.png, docs/settings-screenshot.png and
# docs/screenshot-de.png: the
# desktop program's main window, its report window at its default size
# (opened from the Clockmark menu with the keyboard, on the month; then
# switched to the year) and the settings sheet at its default size (File >
# Settings...) under a private Xvfb,
# with three sample weeks of punches and a working day in progress; the last
# is the main window again, in German.
# Usage: scripts/screenshot.sh [BUILD_DIR]   (default build/release, built here)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
out=$root/docs/screenshot.png

if [[ -z ${1:-} ]]; then
  "$root/scripts/setup.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLOCKMARK_TESTS=OFF >/dev/null
  cmake --build "$build" --target clockmark
fi
report_out=$root/docs/report-screenshot.png
year_out=$root/docs/report-year-screenshot.png
settings_out=$root/docs/settings-screenshot.png
for tool in Xvfb xwininfo xdotool import python3; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool not found (scripts/setup.sh installs it)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A time zone in which it is mid-afternoon now, so the day in progress looks
# like one whatever the hour of the run.
utc_hour=$(date -u +%H)
offset=$(( (14 - 10#$utc_hour + 36) % 24 - 12 ))
export TZ="CMK$(( -offset ))"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

python3 - "$HOME/Documents/ClockmarkData.xml" <<'PY'
import datetime as dt, random, sys
rng = random.Random(7)
today = dt.datetime.now().date()
now = dt.datetime.now()
days = []
for back in range(24, 0, -1):
    day = today - dt.timedelta(days=back)
    if day.weekday() >= 5:
        continue
    start = 7 * 60 + 45 + rng.randint(0, 30)
    lunch = 12 * 60 + rng.randint(-10, 15)
    back_in = lunch + rng.randint(28, 40)
    out = 16 * 60 + 15 + rng.randint(0, 60)
    days.append((day, [start, lunch, back_in, out]))
# Today: in at about 08:00, lunch, and back at work.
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
CONF

display=""
for n in $(seq 95 160); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { display=:$n; break; }
done
[[ -n $display ]] || { echo "screenshot: no free X display" >&2; exit 2; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# Prints the id of the first window whose name starts with PATTERN (a quote
# in front anchors it), waiting up to 10 s for one to appear.
window_named() {
  local id
  for _ in $(seq 100); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v pattern="$1" 'index($0, pattern) {print $1; exit}')
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

"$build/clockmark" >"$work/log.txt" 2>&1 &
app_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Clockmark Application"/ {print $1; exit}')
  [[ -n $window ]] && break
  kill -0 "$app_pid" 2>/dev/null || { echo "screenshot: the program ended early:" >&2; cat "$work/log.txt" >&2; exit 1; }
  sleep 0.1
done
[[ -n $window ]] || { echo "screenshot: no main window appeared" >&2; exit 1; }
sleep 1   # let it paint
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "screenshot: wrote $out"

# Clockmark > Report...: the window has the keyboard focus without a window manager.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+c
sleep 0.3
xdotool key r
report=$(window_named '"Clockmark Report') ||
  { echo "screenshot: no report window appeared" >&2; exit 1; }
sleep 1
import -window "$report" "$report_out"
echo "screenshot: wrote $report_out"

# The period selector has the focus: End picks its last entry, Year.
xdotool key --clearmodifiers End
sleep 1
import -window "$report" "$year_out"
echo "screenshot: wrote $year_out"

# File > Settings... from the main window: the sheet at its default size.
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key s
sheet=$(window_named '"Application Settings"') ||
  { echo "screenshot: no settings sheet appeared" >&2; exit 1; }
sleep 1
import -window "$sheet" "$settings_out"
echo "screenshot: wrote $settings_out"

# The main window in German, on the same data.
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= "$build/clockmark" >"$work/log-de.txt" 2>&1 &
app_pid=$!
german=""
for _ in $(seq 100); do
  german=$(xdotool search --pid "$app_pid" --onlyvisible --name '^Clockmark$' 2>/dev/null | head -1) || true
  [[ -n $german ]] && break
  sleep 0.1
done
[[ -n $german ]] || { echo "screenshot: no German main window appeared" >&2; cat "$work/log-de.txt" >&2; exit 1; }
sleep 1
import -window "$german" "$root/docs/screenshot-de.png"
echo "screenshot: wrote $root/docs/screenshot-de.png"
