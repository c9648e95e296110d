#!/usr/bin/env bash
# Builds the Debian package, validates its desktop entry and AppStream file,
# installs it into this machine, runs the installed program from the command
# line and as the desktop program, and removes the package again. Needs root
# (or sudo) for the install; CI runs it at the end of scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
export CCACHE_BASEDIR="$root"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

build="$root/build/package"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLOCKMARK_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build"
# scripts/test.sh builds the tree ahead, beside the tests.
[[ ${PACKAGE_BUILD_ONLY:-0} == 1 ]] && exit 0
rm -f "$build"/package/clockmark_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/package/clockmark_*_amd64.deb)
deb=${debs[0]}
echo "Package: $deb"
dpkg-deb -f "$deb" Version Depends Recommends
# Run-time plug-ins that dpkg-shlibdeps cannot see.
for plugin in libqt6svg6 qt6-wayland; do
  dpkg-deb -f "$deb" Depends | grep -qw "$plugin" || { echo "the package lacks $plugin"; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  if dpkg-query -W -f='${Status}' clockmark 2>/dev/null | grep -q 'install ok installed'; then
    apt remove -y -qq clockmark >/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/clockmark.desktop"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml

# A leftover of an earlier run would make apt keep the installed copy.
cleanup
mkdir -p "$work/home" "$work/data"
apt install -y -qq "$deb" >/dev/null
[ "$(command -v clockmark)" = /usr/bin/clockmark ]

fail() { echo "package test: $*" >&2; exit 1; }
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
version=$(dpkg-deb -f "$deb" Version)
[ "$(clockmark --version)" = "clockmark $version" ] || fail "--version does not say $version"
today=$(date +%F)
out=$(clockmark --data-path "$work/data" punch --at 08:00)
[ "$out" = "$today 08:00 IN" ] || fail "punch printed: $out"
out=$(clockmark --data-path "$work/data" show | head -n1)
[ "$out" = $'08:00\tIN' ] || fail "show printed: $out"
# The translations are installed where the program looks for them.
case "$(LANG=de_DE.UTF-8 LC_ALL= clockmark --help)" in *"Befehle:"*) ;; *) fail "no German help" ;; esac
case "$(LANG=fr_FR.UTF-8 LC_ALL= clockmark --help)" in *"Commandes"*) ;; *) fail "no French help" ;; esac
# The workbook writer is a module of its own in /usr/lib/clockmark.
clockmark --data-path "$work/data" export --from "$today" --to "$today" --format xlsx \
  --output "$work/week.xlsx"
[ -s "$work/week.xlsx" ] || fail "no workbook written"
# So are the holiday calendar reader and the salvaging parser.
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:New Year\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
  >"$work/holidays.ics"
out=$(clockmark --data-path "$work/data" holidays --import "$work/holidays.ics") ||
  fail "holidays --import failed"
case "$out" in *"New Year"*) ;; *) fail "holidays --import printed: $out" ;; esac
mkdir -p "$work/damaged"
printf '<TimeList><Date value="2024-05-31"><Time>08:00</Time><Time>16:00</Time></Date><Date value="2024-06-03"><Time>08:0' \
  >"$work/damaged/ClockmarkData.xml"
out=$(clockmark --data-path "$work/damaged" salvage 2>/dev/null) || fail "salvage failed"
case "$out" in "1 of 2 days recovered; 2024-06-03 was cut short"*) ;; *) fail "salvage printed: $out" ;; esac

# The desktop program ends gracefully, with status 0, on SIGTERM. In a session
# of its own, so that a copy running in the user's session does not count.
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" dbus-run-session -- bash -c '
  clockmark -platform offscreen >"$1/desktop.log" 2>&1 &
  pid=$!
  sleep 3
  kill -0 "$pid" || { wait "$pid"; echo "ended early with status $?"; exit 1; }
  kill -TERM "$pid"
  wait "$pid"
' _ "$work" || { cat "$work/desktop.log" >&2; fail "the desktop program did not end cleanly"; }

apt remove -y -qq clockmark >/dev/null
[ ! -e /usr/bin/clockmark ] || fail "clockmark is still installed"
echo "Package test passed."
