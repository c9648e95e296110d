#!/bin/sh
# Runs a command on buses of its own: a private system bus (a second
# dbus-daemon, named by DBUS_SYSTEM_BUS_ADDRESS) and a private session bus,
# so a test can stand in for logind and the screen saver.
set -eu
dir=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM
cat >"$dir/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
pid=$(dbus-daemon --config-file="$dir/system.conf" --fork --print-pid)
DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/system_bus_socket"
export DBUS_SYSTEM_BUS_ADDRESS
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
