# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""A private desktop for driving the built program as a learner does.

The outer stage starts an X server of its own (Xvfb) with openbox as window
manager and a US keyboard layout, then runs the inner stage on a private
D-Bus bus (dbus-run-session). The inner stage starts the program with its
accessibility bridge on, presses real keys and mouse buttons through XTEST
(xdotool) and reads what the program shows only through the accessibility
tree.

The Wayland stage puts weston with its headless back end, on a runtime
directory and socket of its own, in place of the X server; the program then
talks Wayland alone (no DISPLAY).

Each run is a desktop of its own, so that runs can go side by side: the X
server takes a free display number (-displayfd), and a private folder gives
the run its own home, runtime directory (the accessibility bus's socket,
the sound server's) and configuration. Nothing has a fixed number or name.

Exit codes: 0 passed, 1 failed, 77 skipped (only off CI, when the machine
lacks what the run needs).
"""

import argparse
import contextlib
import glob
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
NEEDED = {
    "x11": ("Xvfb", "openbox", "xdotool", "xprop", "wmctrl", "setxkbmap", "dbus-run-session"),
    "wayland": ("weston", "dbus-run-session"),
}
# The Qt Wayland platform plugin (qt6-wayland), in the system's plugin folder.
QT_WAYLAND_PLUGIN = "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"
# The start of the compositor's socket name; the run's process id ends it.
WAYLAND_SOCKET = "rivek-test"


class Failure(AssertionError):
    pass


class Unavailable(Exception):
    """The machine cannot give the run what it needs."""


def on_ci():
    return os.environ.get("CI", "").lower() in ("1", "true", "yes")


def log(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)


class Deadline(Exception):
    pass


def arm_deadline(seconds):
    """Raises Deadline in the main thread when the time is up, so that the
    finally blocks still stop what was started."""

    def expired(_signum, _frame):
        raise Deadline(f"the run took longer than {seconds:.0f} s")

    signal.signal(signal.SIGALRM, expired)
    signal.alarm(max(1, int(seconds)))


def stop(proc, name):
    """Stops one process that this run started, by its id."""
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        log(f"{name} (pid {proc.pid}) ignored SIGTERM; killing it")
        proc.kill()
        proc.wait(timeout=5)


def run(*argv, check=True, timeout=20, env=None):
    result = subprocess.run(argv, capture_output=True, text=True, timeout=timeout, env=env)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr.strip()}")
    return result.stdout


# How long a wait gives the program unless it says otherwise: a bound that
# catches a hang, never a measure of speed. patience() lends more.
_patience = {"seconds": 20.0}


@contextlib.contextmanager
def patience(seconds):
    """Within it, waits that name no time of their own give the program at
    least this long (a screen reader's run: Qt's accessibility bridge holds
    each key until the reader has answered for it, up to D-Bus's 25 s)."""
    before = _patience["seconds"]
    _patience["seconds"] = max(before, seconds)
    try:
        yield
    finally:
        _patience["seconds"] = before


def wait_until(condition, what, timeout=None, interval=0.05, pump=None, describe=None):
    """Polls condition until it gives a true value, and returns that value.
    Errors of objects that vanish while being read count as "not yet"."""
    if timeout is None:
        timeout = _patience["seconds"]
    end = time.monotonic() + timeout
    last_error = None
    while True:
        if pump:
            pump()
        try:
            value = condition()
            if value:
                return value
        except Deadline:
            raise
        except Exception as error:  # a window closing under the reader
            last_error = error
        if time.monotonic() > end:
            detail = f" (last error: {last_error})" if last_error else ""
            extra = f"\n{describe()}" if describe else ""
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}{detail}{extra}")
        time.sleep(interval)


# ---------------------------------------------------------------- outer stage


class PrivateSession:
    """A home folder, a runtime directory and XDG folders of this run's own,
    set in os.environ for all that the run starts, and removed afterwards.
    Use it around XServer or Weston (outer() does).
    Unless the run names a sound server, the program's is one that is not
    there (its beeps ring the bell), and none is started on demand. The
    interface is the untranslated one, whatever the caller's locale."""

    VARIABLES = ("HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                 "XDG_CACHE_HOME", "XDG_STATE_HOME", "CANBERRA_DRIVER", "PULSE_SERVER",
                 "PULSE_COOKIE", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                 "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")

    def __init__(self):
        self.dir = None
        self.saved = {}

    def __enter__(self):
        # In /tmp, not under the build folder: socket paths must stay short.
        self.dir = tempfile.mkdtemp(prefix="rivek-session-")
        home = os.path.join(self.dir, "home")
        self.runtime = os.path.join(self.dir, "runtime")
        for path in (home, self.runtime):
            os.mkdir(path, 0o700)
        self.saved = {name: os.environ.get(name) for name in self.VARIABLES}
        # The session bus is dbus-run-session's; the accessibility bus is
        # asked of it, never taken from the machine's.
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            os.environ.pop(name, None)
        # A configuration folder given on purpose is kept (the screenshots'
        # qt6ct palette).
        os.environ.setdefault("XDG_CONFIG_HOME", os.path.join(home, ".config"))
        os.environ.update(HOME=home, XDG_RUNTIME_DIR=self.runtime,
                          XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                          XDG_CACHE_HOME=os.path.join(home, ".cache"),
                          XDG_STATE_HOME=os.path.join(home, ".local", "state"))
        os.environ.setdefault("CANBERRA_DRIVER", "pulse")
        os.environ.setdefault("PULSE_SERVER",
                              "unix:" + os.path.join(self.runtime, "no-sound", "native"))
        os.environ["PULSE_COOKIE"] = os.path.join(home, "pulse-cookie")
        # The runs compare the program's English texts.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            os.environ.pop(name, None)
        os.environ["LANG"] = "C.UTF-8"
        log(f"private home and runtime directory in {self.dir}")
        return self

    def __exit__(self, *exc):
        for name, value in self.saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        if self.dir:
            shutil.rmtree(self.dir, ignore_errors=True)
        return False


class XServer:
    """Xvfb on a free display, openbox on it, and a US keyboard layout."""

    def __init__(self, workdir, size):
        self.workdir = workdir
        self.size = size
        self.xvfb = None
        self.wm = None
        self.display = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.workdir, "xvfb.log"), "w"))
        os.close(write_end)
        number = b""
        end = time.monotonic() + 30
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, end - time.monotonic()))
            if not ready or self.xvfb.poll() is not None:
                os.close(read_end)
                raise Unavailable("Xvfb did not start (see xvfb.log)")
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.display
        log(f"X server {self.display} ({self.size}), pid {self.xvfb.pid}")

        self.wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(self.workdir, "openbox.log"), "w"))
        wait_until(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                              check=False),
                   "openbox to manage the screen")
        run("setxkbmap", "us")
        return self

    def __exit__(self, *exc):
        stop(self.wm, "openbox")
        stop(self.xvfb, "Xvfb")
        return False


class Weston:
    """weston with its headless back end on a runtime directory of its own.
    It logs the protocol requests of its clients (its debug scope "proto"),
    so the run can see what the program asks of the compositor."""

    def __init__(self, workdir, size):
        self.workdir = workdir
        self.width, self.height = size.split("x")[:2]
        self.proc = None
        self.runtime = None
        self.log_path = os.path.join(workdir, "weston.log")

    def __enter__(self):
        # weston refuses a runtime directory that others may read.
        self.runtime = tempfile.mkdtemp(prefix="rivek-wayland-")
        os.chmod(self.runtime, 0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        self.socket_name = f"{WAYLAND_SOCKET}-{os.getpid()}"
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        self.proc = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket_name}",
             "--idle-time=0", "--no-config", f"--width={self.width}",
             f"--height={self.height}", "--debug", "--logger-scopes=log,proto",
             f"--log={self.log_path}"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.workdir, "weston.err"), "w"))
        socket = os.path.join(self.runtime, self.socket_name)
        try:
            wait_until(lambda: os.path.exists(socket) or self.proc.poll() is not None,
                       "weston to open its socket", timeout=30)
        except Failure:
            self.__exit__()
            raise
        if self.proc.poll() is not None:
            self.__exit__()
            raise Failure(f"weston ended at start-up ({self.proc.returncode}); "
                          "see weston.log and weston.err")
        os.environ.pop("DISPLAY", None)
        os.environ.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket_name)
        log(f"weston on {socket}, pid {self.proc.pid}")
        return self

    def __exit__(self, *exc):
        stop(self.proc, "weston")
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)
        return False


def outer(args, script):
    missing = [name for name in NEEDED[args.platform] if shutil.which(name) is None]
    if args.platform == "wayland" and not glob.glob(QT_WAYLAND_PLUGIN):
        missing.append("the Qt Wayland plugin (qt6-wayland)")
    if missing:
        raise Unavailable("missing programs: " + ", ".join(missing)
                          + " (scripts/setup.sh --tests installs them)")
    if not os.access(args.binary, os.X_OK):
        raise Failure(f"no program at {args.binary}")
    os.makedirs(args.workdir, exist_ok=True)
    started = time.monotonic()
    stage = Weston if args.platform == "wayland" else XServer
    with PrivateSession(), stage(args.workdir, args.screen):
        # The inner stage keeps to its own, shorter deadline and stops the
        # program itself; this one only guards against a hang of the bus.
        remaining = args.timeout - (time.monotonic() - started)
        inner_argv = [sys.executable, script, "--inner", "--platform", args.platform,
                      "--timeout", str(int(remaining - 15)), "--workdir", args.workdir,
                      "--scale", str(args.scale), args.binary] + args.rest
        bus = subprocess.Popen(["dbus-run-session", "--"] + inner_argv)
        try:
            return bus.wait(timeout=remaining - 5)
        finally:
            stop(bus, "dbus-run-session")


def main(inner_main, description, timeout=600, screen="1280x1024x24", platform="x11"):
    """Entry point of a script built on this desktop. inner_main(program,
    rest) runs on the private bus with the program started; platform is
    "x11" or "wayland"."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("binary")
    parser.add_argument("rest", nargs="*")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--timeout", type=float, default=timeout)
    parser.add_argument("--screen", default=screen)
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--workdir", default=None)
    parser.add_argument("--platform", choices=NEEDED, default=platform, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.workdir is None:
        args.workdir = tempfile.mkdtemp(prefix="rivek-e2e-")
    args.binary = os.path.abspath(args.binary)
    try:
        arm_deadline(args.timeout)
        if args.inner:
            code = inner(args, inner_main)
        else:
            code = outer(args, os.path.abspath(sys.argv[0]))
    except Unavailable as why:
        if on_ci():
            log(f"FAILED: {why}")
            return 1
        log(f"SKIPPED: {why}")
        return SKIPPED
    except (Failure, Deadline) as why:
        log(f"FAILED: {why}")
        return 1
    finally:
        signal.alarm(0)
    return code


# ---------------------------------------------------------------- inner stage


def accessibility_bus():
    """Asks the private bus for the accessibility bus; D-Bus starts it."""
    from gi.repository import Gio, GLib
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType.new("(s)"),
                              Gio.DBusCallFlags.NONE, 10000, None)
    except GLib.Error as error:
        raise Unavailable(f"no accessibility bus: {error.message}")
    return reply.unpack()[0]


def inner(args, inner_main):
    log(f"accessibility bus at {accessibility_bus()}")
    import a11y  # only now: it connects to that bus when loaded
    program = a11y.Program(args.binary, args.workdir, args.scale,
                           "xcb" if args.platform == "x11" else args.platform)
    try:
        inner_main(program, args.rest)
    except BaseException:
        program.dump_on_failure()
        raise
    finally:
        program.stop()
    log("PASSED")
    return 0
