#!/usr/bin/env python3
"""Two machines, one record, with a real sync engine.

Two Syncthing instances run on loopback only, each with its own home and its
own data folder, shared between them. Both punch while the pair is paused, so
that Syncthing writes a conflict copy when it is resumed; `clockmark` on one
side then merges the copy, and after the next sync both data files hold every
punch.

Usage: syncthing_pair.py CLOCKMARK. Exits 0 on success, 1 on failure and 77
(skipped) when syncthing is not installed. Bounded in time; both instances are
stopped by their process ids whatever happens.
"""

import json
import os
import secrets
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

DEADLINE_S = 110
FOLDER_ID = "clockmark"
DATA = "ClockmarkData.xml"
# The ignore patterns docs/guide.md gives for Syncthing.
STIGNORE = "(?d)~ClockmarkData.xml.*.tmp\n"

START = time.monotonic()


class Failure(Exception):
    pass


def remaining():
    return DEADLINE_S - (time.monotonic() - START)


def free_ports(count):
    sockets = []
    try:
        for _ in range(count):
            s = socket.socket()
            s.bind(("127.0.0.1", 0))
            sockets.append(s)
        return [s.getsockname()[1] for s in sockets]
    finally:
        for s in sockets:
            s.close()


def wait_for(what, check, interval=0.2):
    """Polls `check` until it returns something true, within the deadline."""
    while True:
        try:
            result = check()
        except (urllib.error.URLError, ConnectionError, OSError, ValueError):
            result = None
        if result:
            return result
        if remaining() <= 0:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


class Instance:
    def __init__(self, name, root):
        self.name = name
        self.home = os.path.join(root, name + "-home")
        self.folder = os.path.join(root, name + "-data")
        self.user_home = os.path.join(root, name + "-user")
        self.api_key = secrets.token_hex(16)
        self.process = None
        self.log = None
        out = subprocess.run(
            ["syncthing", "generate", "--home=" + self.home, "--no-default-folder"],
            capture_output=True, text=True, timeout=30, check=True)
        ids = [line.split("Device ID:")[1].strip()
               for line in (out.stdout + out.stderr).splitlines() if "Device ID:" in line]
        if not ids:
            raise Failure("no device id from syncthing generate")
        self.device_id = ids[0]
        os.makedirs(os.path.join(self.folder, ".stfolder"))
        with open(os.path.join(self.folder, ".stignore"), "w") as f:
            f.write(STIGNORE)
        os.makedirs(self.user_home)

    def write_config(self, gui_port, listen_port, peer, peer_port):
        devices = "".join(
            f'<device id="{d}" name="{n}" compression="metadata" introducer="false">'
            f"<address>tcp://127.0.0.1:{p}</address><paused>false</paused></device>"
            for d, n, p in ((self.device_id, self.name, listen_port),
                            (peer.device_id, peer.name, peer_port)))
        config = f"""<configuration version="36">
  <folder id="{FOLDER_ID}" label="{FOLDER_ID}" path="{self.folder}" type="sendreceive"
          rescanIntervalS="3600" fsWatcherEnabled="false" ignorePerms="false" autoNormalize="true">
    <filesystemType>basic</filesystemType>
    <device id="{self.device_id}"></device>
    <device id="{peer.device_id}"></device>
    <minDiskFree unit="%">0</minDiskFree>
    <markerName>.stfolder</markerName>
    <maxConflicts>10</maxConflicts>
  </folder>
  {devices}
  <gui enabled="true" tls="false" debugging="false">
    <address>127.0.0.1:{gui_port}</address>
    <apikey>{self.api_key}</apikey>
    <theme>default</theme>
  </gui>
  <options>
    <listenAddress>tcp://127.0.0.1:{listen_port}</listenAddress>
    <globalAnnounceEnabled>false</globalAnnounceEnabled>
    <localAnnounceEnabled>false</localAnnounceEnabled>
    <relaysEnabled>false</relaysEnabled>
    <natEnabled>false</natEnabled>
    <reconnectionIntervalS>1</reconnectionIntervalS>
    <urAccepted>-1</urAccepted>
    <urSeen>3</urSeen>
    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
    <crashReportingEnabled>false</crashReportingEnabled>
    <startBrowser>false</startBrowser>
    <setLowPriority>false</setLowPriority>
    <minHomeDiskFree unit="%">0</minHomeDiskFree>
  </options>
</configuration>
"""
        with open(os.path.join(self.home, "config.xml"), "w") as f:
            f.write(config)
        self.base = f"http://127.0.0.1:{gui_port}"

    def start(self):
        self.log = open(os.path.join(self.home, "syncthing.log"), "w")
        env = dict(os.environ, STNORESTART="1", STNOUPGRADE="1", STNODEFAULTFOLDER="1",
                   HOME=self.user_home)
        self.process = subprocess.Popen(
            ["syncthing", "serve", "--home=" + self.home, "--no-browser", "--no-restart",
             "--no-upgrade", "--no-default-folder", "--skip-port-probing"],
            stdout=self.log, stderr=subprocess.STDOUT, env=env, start_new_session=True)

    def stop(self):
        if not self.process:
            return
        pid = self.process.pid
        if self.process.poll() is None:
            try:
                os.killpg(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(pid, signal.SIGKILL)
                self.process.wait(timeout=5)
        self.log.close()

    def rest(self, method, path, timeout=10):
        if self.process.poll() is not None:
            raise Failure(f"syncthing {self.name} ended with status {self.process.returncode}")
        request = urllib.request.Request(self.base + path, method=method,
                                         headers={"X-API-Key": self.api_key})
        with urllib.request.urlopen(request, timeout=max(1, min(timeout, remaining()))) as reply:
            body = reply.read()
        return json.loads(body) if body else {}

    def connected(self, peer):
        connections = self.rest("GET", "/rest/system/connections")["connections"]
        return connections.get(peer.device_id, {}).get("connected", False)

    def scan(self):
        # Returns once the scan is done.
        self.rest("POST", f"/rest/db/scan?folder={FOLDER_ID}", timeout=30)

    def idle(self):
        status = self.rest("GET", f"/rest/db/status?folder={FOLDER_ID}")
        return status["state"] == "idle" and status["needTotalItems"] == 0

    def peer_complete(self, peer):
        completion = self.rest(
            "GET", f"/rest/db/completion?folder={FOLDER_ID}&device={peer.device_id}")
        return completion["completion"] == 100 and completion["needItems"] == 0

    def files(self):
        found = {}
        for dirpath, dirnames, filenames in os.walk(self.folder):
            dirnames[:] = [d for d in dirnames if d != ".stfolder"]
            for name in filenames:
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, self.folder)
                if rel == ".stignore" or name.startswith("~"):
                    continue
                with open(path, "rb") as f:
                    found[rel] = f.read()
        return found

    def clockmark(self, exe, *arguments):
        env = {"PATH": "/usr/bin:/bin", "HOME": self.user_home, "LANG": "C",
               "TZ": "Europe/Berlin",
               "XDG_CONFIG_HOME": os.path.join(self.user_home, ".config"),
               "XDG_DATA_HOME": os.path.join(self.user_home, ".local/share")}
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        run = subprocess.run([exe, "--data-path", self.folder, *arguments], env=env,
                             capture_output=True, text=True, timeout=max(1, remaining()))
        print(f"[{self.name}] clockmark {' '.join(arguments)} -> {run.returncode}\n"
              f"{run.stdout}{run.stderr}", end="")
        if run.returncode != 0:
            raise Failure(f"clockmark {' '.join(arguments)} failed on {self.name}")
        return run


def in_step(a, b):
    """Both sides idle, each seeing the other complete, and the same files."""
    return (a.idle() and b.idle() and a.peer_complete(b) and b.peer_complete(a)
            and a.files() == b.files())


def conflict_copies(instance):
    return sorted(n for n in os.listdir(instance.folder)
                  if n.startswith("ClockmarkData.sync-conflict-") and n.endswith(".xml"))


def run(exe):
    root = tempfile.mkdtemp(prefix="clockmark-syncthing-")
    instances = []
    try:
        a = Instance("laptop", root)
        b = Instance("desktop", root)
        instances = [a, b]
        gui_a, gui_b, sync_a, sync_b = free_ports(4)
        a.write_config(gui_a, sync_a, b, sync_b)
        b.write_config(gui_b, sync_b, a, sync_a)
        for instance in instances:
            instance.start()
        for instance in instances:
            wait_for(f"the REST API of {instance.name}",
                     lambda i=instance: i.rest("GET", "/rest/system/ping").get("ping") == "pong")
        wait_for("the two instances to connect", lambda: a.connected(b) and b.connected(a))

        # A day both machines know.
        a.clockmark(exe, "punch", "--day", "2026-12-14", "--at", "08:00")
        a.scan()
        wait_for("the first sync", lambda: in_step(a, b) and DATA in b.files())

        # Apart: the laptop punches on that day, the desktop on the next.
        for x, y in ((a, b), (b, a)):
            x.rest("POST", f"/rest/system/pause?device={y.device_id}")
        wait_for("the pair to part", lambda: not a.connected(b) and not b.connected(a))
        a.clockmark(exe, "punch", "--day", "2026-12-14", "--at", "12:00")
        a.clockmark(exe, "punch", "--day", "2026-12-14", "--at", "12:30")
        b.clockmark(exe, "punch", "--day", "2026-12-15", "--at", "09:00")
        for instance in instances:
            instance.scan()

        # Together again: one version of the file wins, the other becomes a copy.
        for x, y in ((a, b), (b, a)):
            x.rest("POST", f"/rest/system/resume?device={y.device_id}")
        wait_for("the pair to meet", lambda: a.connected(b) and b.connected(a))
        wait_for("a conflict copy on both sides",
                 lambda: in_step(a, b) and conflict_copies(a) and conflict_copies(b))
        print("conflict copy:", conflict_copies(a))

        status = a.clockmark(exe, "sync-status")
        if "no conflicting days" not in status.stdout:
            raise Failure("sync-status does not tell that the copy merges without a choice")
        # Clockmark on the laptop merges the copy with its next punch.
        a.clockmark(exe, "punch", "--day", "2026-12-14", "--at", "17:00")
        if conflict_copies(a):
            raise Failure("the merged copy is still in the laptop's data folder")
        a.scan()
        wait_for("the merge to reach the desktop",
                 lambda: in_step(a, b) and not conflict_copies(b))

        expected = {
            "2026-12-14": "08:00\tIN\n12:00\tOUT\n12:30\tIN\n17:00\tOUT\n",
            "2026-12-15": "09:00\tIN\n",
        }
        for instance in instances:
            for day, entries in expected.items():
                shown = instance.clockmark(exe, "show", "--day", day).stdout
                if not shown.startswith(entries):
                    raise Failure(f"{instance.name} shows for {day}:\n{shown}")
                if instance.clockmark(exe, "sync-status").stdout.strip() != \
                        "No conflict copies wait.":
                    raise Failure(f"copies still wait on {instance.name}")
            merged = os.listdir(os.path.join(instance.folder, "ClockmarkData.merged"))
            if len(merged) != 1:
                raise Failure(f"{instance.name} keeps {merged} as merged copies")
        print(f"passed in {time.monotonic() - START:.1f} s")
        return 0
    except (Failure, subprocess.SubprocessError, urllib.error.URLError, OSError) as error:
        print("FAILED:", error)
        for instance in instances:
            log = os.path.join(instance.home, "syncthing.log")
            if os.path.exists(log):
                with open(log) as f:
                    print(f"--- syncthing {instance.name} log (end) ---")
                    print("".join(f.readlines()[-30:]), end="")
        return 1
    finally:
        for instance in instances:
            instance.stop()
        shutil.rmtree(root, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if shutil.which("syncthing") is None:
        print("syncthing is not installed: skipped")
        return 77
    return run(os.path.abspath(sys.argv[1]))


if __name__ == "__main__":
    sys.exit(main())
