#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""A wrong answer in the built program plays its beep through the desktop's
sound system: a private PulseAudio server with a null output takes the
program's stream, and `pactl subscribe` sees it come and go. Then the server
is stopped (SIGSTOP): the next beep waits for it, and End does not.

Usage: sound.py PATH-TO-RIVEK
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import desktop
import lesson as L
from desktop import Failure, Unavailable, log, run, stop, wait_until
from learner import Drill, step

EVENT = re.compile(r"Event '(\w+)' on (sink-input|client|sample) #(\d+)")


class SoundServer:
    """PulseAudio on a socket of its own with only a null sink; its runtime,
    state and cookie live in a private directory, removed afterwards."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.dir = None
        self.proc = None
        self.env = None

    def __enter__(self):
        missing = [name for name in ("pulseaudio", "pactl") if shutil.which(name) is None]
        if missing:
            raise Unavailable("missing programs: " + ", ".join(missing)
                              + " (scripts/setup.sh installs them)")
        self.dir = tempfile.mkdtemp(prefix="rivek-sound-")
        self.saved = {var: os.environ.get(var) for var in ("PULSE_SERVER", "PULSE_COOKIE")}
        socket = os.path.join(self.dir, "native")
        # The program and pactl find this server and no other; the server
        # keeps its files out of the home directory.
        os.environ["PULSE_SERVER"] = f"unix:{socket}"
        os.environ["PULSE_COOKIE"] = os.path.join(self.dir, "cookie")
        env = dict(os.environ, HOME=self.dir, XDG_RUNTIME_DIR=self.dir,
                   XDG_CONFIG_HOME=self.dir, PULSE_RUNTIME_PATH=self.dir,
                   PULSE_STATE_PATH=self.dir)
        self.proc = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--log-target=stderr", "--realtime=no", "--high-priority=no", "-n",
             "-L", "module-null-sink sink_name=silence",
             "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.workdir, "pulseaudio.log"), "w"))
        log(f"sound server at {socket}, pid {self.proc.pid}")

        def ready():
            if self.proc.poll() is not None:
                raise Unavailable(f"pulseaudio ended at start-up ({self.proc.returncode}, "
                                  "see pulseaudio.log)")
            return "Default Sink: silence" in run("pactl", "info", check=False)
        try:
            wait_until(ready, "the sound server to answer")
        except BaseException:
            self.__exit__()
            raise
        return self

    def freeze(self):
        os.kill(self.proc.pid, signal.SIGSTOP)
        wait_until(self.frozen, "the sound server to stop")

    def frozen(self):
        """Whether the server is stopped (state T in /proc)."""
        with open(f"/proc/{self.proc.pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "T"

    def thaw(self):
        if self.proc and self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGCONT)

    def __exit__(self, *exc):
        self.thaw()
        stop(self.proc, "pulseaudio")
        if self.dir:
            shutil.rmtree(self.dir, ignore_errors=True)
        for var, value in getattr(self, "saved", {}).items():
            if value is None:
                os.environ.pop(var, None)
            else:
                os.environ[var] = value
        return False


class Subscription:
    """`pactl subscribe`, its events read on a thread as they come."""

    def __init__(self):
        self.proc = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, bufsize=1)
        self.events = []  # (kind, facility, index)
        self.streams = {}  # sink-input index -> its client and event, read while it plays
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            match = EVENT.search(line)
            if match:
                log(f"  pactl subscribe: {line.strip()}")
                with self.lock:
                    self.events.append(match.groups())
                if match.groups()[:2] == ("new", "sink-input"):
                    self._look_at(int(match.group(3)))

    def _look_at(self, index):
        """Reads a new stream at once, before its short sound has ended."""
        current, found = None, {}
        for line in run("pactl", "list", "sink-inputs", check=False).splitlines():
            line = line.strip()
            if line.startswith("Sink Input #"):
                current = int(line.split("#")[1])
            elif current == index and line.startswith("Client:"):
                found["client"] = int(line.split(":")[1])
            elif current == index and line.startswith(("event.id = ", "application.name = ")):
                key, value = line.split(" = ", 1)
                found[key] = value.strip('"')
        log(f"  sink-input #{index}: {found}")
        with self.lock:
            self.streams[index] = found

    def seen(self, kind, facility):
        with self.lock:
            return [int(index) for k, f, index in self.events if k == kind and f == facility]

    def close(self):
        stop(self.proc, "pactl subscribe")
        self.reader.join(timeout=5)


def clients_of(pid):
    """The sound server's clients that belong to the process pid."""
    found, index = [], None
    for line in run("pactl", "list", "clients").splitlines():
        if line.startswith("Client #"):
            index = int(line.split("#")[1])
        elif f'application.process.id = "{pid}"' in line:
            found.append(index)
    return found


def sound(s, _rest):
    step("the sound server with a null output; the program started afresh on it")
    with SoundServer(s.workdir) as server:
        s.restart()
        menu = s.window(L.MENU_TITLE)
        events = Subscription()
        try:
            # The subscription is live once it sees another client come and go.
            wait_until(lambda: run("pactl", "info") and events.seen("remove", "client"),
                       "pactl subscribe to listen", interval=0.2)
            s.click(menu.get("push button", "1"))
            d = Drill(s, 1)
            s.click(d.button("Start"))
            d.ready_for_answer()
            if events.seen("new", "sink-input"):
                raise Failure("a sound played before any answer was given")

            step("a wrong answer beeps into the sound server")
            d.wrong("xyz")
            new = wait_until(lambda: events.seen("new", "sink-input"),
                             "a new stream (sink-input) on the sound server")
            ours = clients_of(s.proc.pid)
            if not ours:
                raise Failure(f"no sound client of the program (pid {s.proc.pid}):\n"
                              + run("pactl", "list", "clients"))
            log(f"  the program's sound client: #{ours[0]}; new stream: #{new[0]}")
            with events.lock:
                stream = events.streams.get(new[0], {})
            if stream.get("client") not in ours or stream.get("event.id") != "bell":
                raise Failure(f"stream #{new[0]} is not the program's bell: {stream}")
            wait_until(lambda: set(new) <= set(events.seen("remove", "sink-input")),
                       "the stream to play to its end")
            if len(events.seen("new", "sink-input")) != 1:
                raise Failure(f"one beep, but streams {events.seen('new', 'sink-input')}")

            step("the sound server stopped: the next beep waits for it, End does not")
            server.freeze()
            d.wrong("xyz")
            s.click(d.button("Close"))
            menu = s.window(L.MENU_TITLE)
            s.click(menu.get("push button", "End"))
            started = time.monotonic()
            # The library's time-out is 30 s; the program ends well before.
            code = s.exited(timeout=10)
            if not server.frozen():
                raise Failure("the sound server ran again before the program ended")
            log(f"  the program ended ({code}) {time.monotonic() - started:.1f} s after End, "
                "the sound server still stopped")
            if code != 0:
                raise Failure(f"the program ended with {code}, expected 0")
        finally:
            server.thaw()
            events.close()
        stop(s.proc, "rivek")


if __name__ == "__main__":
    sys.exit(desktop.main(sound, __doc__, timeout=180))
