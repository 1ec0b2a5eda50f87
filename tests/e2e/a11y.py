# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The program as a learner meets it: its windows read through the
accessibility tree, real key presses and mouse clicks through XTEST.

Loaded on the private D-Bus bus, after the accessibility bus is up.
"""

import os
import random
import re
import subprocess
import time

import pyatspi
from gi.repository import GLib

from desktop import Failure, log, run, stop, wait_until
from lesson import exercise_title, keys_for

# The exercise windows' short names, and the captions they show.
CAPTIONS = {f"Exercise {n}": exercise_title(n) for n in ("1", "2a", "3", "4")}

# Every message box is an alert; the About box is a dialog, and a window.
MESSAGE_ROLES = ("alert",)


class Node:
    """One object of the accessibility tree, read afresh on every access."""

    def __init__(self, acc):
        self.acc = acc

    @property
    def role(self):
        return self.acc.getRoleName()

    @property
    def name(self):
        return self.acc.name or ""

    @property
    def title(self):
        """A window's caption: the exercise windows and their message boxes
        are named short, as a screen reader says them at every turn."""
        return CAPTIONS.get(self.name, self.name)

    def states(self):
        return {pyatspi.stateToString(s) for s in self.acc.getState().getStates()}

    @property
    def showing(self):
        return "showing" in self.states()

    @property
    def enabled(self):
        return "enabled" in self.states()

    @property
    def focused(self):
        return "focused" in self.states()

    @property
    def checked(self):
        return "checked" in self.states()

    @property
    def locked(self):
        """A read-only box: solved gaps, the texts around the gap."""
        return "read only" in self.states()

    @property
    def text(self):
        """The text of a text box."""
        t = self.acc.queryText()
        return t.getText(0, -1)

    def extents(self):
        e = self.acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def children(self):
        kids = []
        for i in range(self.acc.childCount):
            child = self.acc.getChildAtIndex(i)
            if child is not None:
                kids.append(Node(child))
        return kids

    def walk(self):
        for child in self.children():
            yield child
            yield from child.walk()

    def find_all(self, role=None, name=None, showing=True):
        """Descendants by role and by name (a text, or a compiled pattern)."""
        found = []
        for node in self.walk():
            if role is not None and node.role != role:
                continue
            if name is not None:
                if isinstance(name, re.Pattern):
                    if not name.fullmatch(node.name):
                        continue
                elif node.name != name:
                    continue
            if showing and not node.showing:
                continue
            found.append(node)
        return found

    def find(self, role=None, name=None, showing=True):
        found = self.find_all(role, name, showing)
        return found[0] if found else None

    def get(self, role, name, showing=True):
        node = self.find(role, name, showing)
        if node is None:
            raise Failure(f"no {role} {name!r} in {self.name!r}")
        return node

    def describe(self, depth=0):
        try:
            states = self.states()
            if "showing" not in states and depth > 0:
                return ""
            text = ""
            if self.role in ("text", "password text"):
                text = f" = {self.text!r}"
            flags = ",".join(sorted(states & {"focused", "checked", "active", "read only"}))
            if "enabled" not in states:
                flags += ",disabled"
            line = f"{'  ' * depth}{self.role} {self.name!r}{text} [{flags}]\n"
            return line + "".join(c.describe(depth + 1) for c in self.children())
        except Exception as error:  # it went away while being read
            return f"{'  ' * depth}({error})\n"


class Program:
    """The program under test, started with its accessibility bridge on."""

    def __init__(self, binary, workdir, scale=1.0, platform="xcb"):
        self.binary = binary
        self.platform = platform  # the Qt platform plugin
        self.workdir = workdir
        self.scale = scale
        self.activations = []  # (time, window title) as the program reports them
        self.first_sight = {}  # title -> what the window held when it was activated
        self.on_activate = None  # called with the title at once, for short-lived windows
        self._listener = self._on_window
        pyatspi.Registry.registerEventListener(self._listener, "window:activate")
        self.proc = None
        self.seed = None  # the draws' seed asked for; else a fresh one each start
        self.log_path = os.path.join(workdir, "rivek.log")
        open(self.log_path, "w").close()  # this run's output only; restarts add to it
        self.start()

    # -- the process

    def start(self):
        env = dict(os.environ)
        # The probe says on its output when a key reaches the program, so
        # that a run can wait for that rather than for a time.
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM=self.platform, RIVEK_PROBE="1")
        for var in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                    "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"):
            env.pop(var, None)
        if self.scale != 1.0:
            env["QT_SCALE_FACTOR"] = f"{self.scale:g}"
        if self.platform == "wayland" and env.get("ASAN_OPTIONS"):
            # Mesa's EGL driver is unloaded before the leak check; only a
            # full stack reaches the Qt frame that the suppression names.
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        self.activations.clear()
        self.first_sight.clear()
        # Every start names its seed, so that a failed run can be replayed:
        # RIVEK_SEED=N gives the same draws again.
        seed = self.seed
        if seed is None:
            seed = int(env.pop("RIVEK_SEED", "") or random.randrange(2 ** 64))
        self.proc = subprocess.Popen([self.binary, "--seed", str(seed)], env=env,
                                     stdin=subprocess.DEVNULL, stdout=open(self.log_path, "a"),
                                     stderr=subprocess.STDOUT)
        log(f"started {os.path.basename(self.binary)}, pid {self.proc.pid}, seed {seed}")
        self.app = wait_until(self._find_app, "the program to appear on the accessibility bus",
                              timeout=30, pump=self.pump)

    def restart(self, on_activate=None, seed=None):
        """Starts the program afresh, with a hook for the windows it activates;
        with a seed, its draws are that seed's."""
        stop(self.proc, "rivek")
        self.on_activate = on_activate
        self.seed = seed
        self.start()

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self._listener, "window:activate")
        stop(self.proc, "rivek")

    def exited(self, timeout=None):
        """Waits for the program to end by itself and gives its exit code."""
        wait_until(lambda: self.proc.poll() is not None, "the program to end", timeout)
        return self.proc.returncode

    def _log_lines(self):
        with open(self.log_path, errors="replace") as f:
            return f.read().splitlines()

    def output(self):
        """What the program has said on its output since the run began,
        its probe's lines left out."""
        return "\n".join(line for line in self._log_lines()
                         if not line.startswith("probe ")).strip()

    def keys_arrived(self):
        """How many key presses have reached the program, as its probe says."""
        return sum(1 for line in self._log_lines() if line.startswith("probe key "))

    def key_arrived(self, keys, *names):
        """Presses the keys and waits until the program says it has them."""
        before = self.keys_arrived()
        self.key(*names)
        wait_until(lambda: self.keys_arrived() >= before + keys,
                   f"the program to get {' '.join(names)}", describe=self.describe)

    def dump_on_failure(self):
        try:
            if self.proc and self.proc.poll() is None:
                log("what the program showed:\n" + self.describe())
            else:
                log(f"the program had ended ({self.proc.returncode if self.proc else '-'})")
            output = self.output()
            if output:
                log("program output:\n" + output[-4000:])
        except Exception as error:
            log(f"(could not read the program: {error})")

    # -- events

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def _on_window(self, event):
        title = event.any_data if isinstance(event.any_data, str) else ""
        self.activations.append((time.monotonic(), title))
        if title not in self.first_sight:
            # Short-lived windows (the start-up box) are looked at at once.
            try:
                self.first_sight[title] = [(n.role, n.name) for n in Node(event.source).walk()
                                           if n.showing]
            except Exception as error:
                self.first_sight[title] = error
        if self.on_activate:
            self.on_activate(title)

    # -- windows

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            acc = desktop.getChildAtIndex(i)
            try:
                if acc is not None and acc.get_process_id() == self.proc.pid and acc.childCount:
                    return Node(acc)
            except Exception:
                continue
        if self.proc.poll() is not None:
            raise Failure(f"the program ended at start-up ({self.proc.returncode})")
        return None

    def windows(self):
        """The program's top-level windows that are on screen."""
        self.pump()
        self.app.acc.clear_cache()
        return [w for w in self.app.children() if w.showing]

    def titles(self):
        return sorted(w.title for w in self.windows())

    def window(self, title, timeout=None):
        """Waits for the top-level window with this title and gives it."""
        def look():
            for w in self.windows():
                if w.title == title and w.role not in MESSAGE_ROLES:
                    return w
            return None
        return wait_until(look, f"window {title!r}", timeout, describe=self.describe)

    def gone(self, title, timeout=None):
        wait_until(lambda: all(w.title != title or w.role in MESSAGE_ROLES
                               for w in self.windows()),
                   f"window {title!r} to close", timeout, describe=self.describe)

    def stays(self, title, seconds=1.5):
        """The window stays open for a while (after a request it should refuse)."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if all(w.title != title for w in self.windows()):
                raise Failure(f"window {title!r} closed")
            time.sleep(0.05)

    def message(self, timeout=None):
        """Waits for a message box; gives (box, title, text)."""
        def look():
            for w in self.windows():
                if w.role in MESSAGE_ROLES:
                    labels = [n.name for n in w.find_all("label") if n.name]
                    if labels:
                        return w
            return None
        box = wait_until(look, "a message box", timeout, describe=self.describe)
        text = "\n".join(n.name for n in box.find_all("label") if n.name)
        return box, box.title, text

    def close_message(self, box, by_key=False):
        """Closes a message box with its OK button, as the learner does."""
        if by_key:
            ok = box.get("push button", "OK")
            wait_until(lambda: ok.focused, "OK to have the focus", describe=self.describe)
            self.key("Return")
        else:
            self.click(box.get("push button", "OK"))
        wait_until(lambda: all(w.role not in MESSAGE_ROLES for w in self.windows()),
                   "the message box to close", describe=self.describe)

    def hungarian_runs(self, box):
        """The parts of a message box's text whose language is Hungarian."""
        runs = []
        for label in box.find_all("label"):
            t = label.acc.queryText()
            at = 0
            while at < t.characterCount:
                attributes, start, end = t.getAttributeRun(at, False)
                if isinstance(attributes, dict):
                    attributes = [f"{k}:{v}" for k, v in attributes.items()]
                if "language:hu" in attributes:
                    runs.append(t.getText(start, end))
                if end <= at:
                    break
                at = end
        return runs

    def expect_message(self, title, text, by_key=False, hungarian=None):
        """A message box with this title and text (or pattern) must be open:
        reads it, closes it and gives the text; `hungarian`, if given, the
        parts a screen reader is told are Hungarian."""
        box, shown_title, shown = self.message()
        if hungarian is not None and self.hungarian_runs(box) != hungarian:
            raise Failure(f"message box {title!r} marks {self.hungarian_runs(box)!r} "
                          f"as Hungarian, expected {hungarian!r}")
        if shown_title != title:
            raise Failure(f"message box titled {shown_title!r}, expected {title!r}: {shown!r}")
        matches = text.fullmatch(shown) if isinstance(text, re.Pattern) else shown == text
        if not matches:
            raise Failure(f"message box {title!r} says {shown!r}, expected {text!r}")
        log(f"  message {title!r}: {shown[:70]!r}")
        self.close_message(box, by_key)
        return shown

    def no_message(self):
        boxes = [w for w in self.windows() if w.role in MESSAGE_ROLES]
        if boxes:
            raise Failure(f"unexpected message box: {boxes[0].name!r}\n{self.describe()}")

    def describe(self):
        try:
            self.app.acc.clear_cache()
            return "".join(w.describe(1) for w in self.app.children() if w.showing)
        except Exception as error:
            return f"(tree unreadable: {error})"

    def focus_news(self):
        """Starts listening for the objects that say they took the focus, as
        a screen reader hears it; gives the list they go into, (role, name),
        until stop_focus_news."""
        told = []

        def on_focus(event):
            if event.detail1:
                try:
                    told.append((event.source.getRoleName(), event.source.name))
                except Exception as error:
                    told.append(("unreadable", str(error)))
        self._focus_listener = on_focus
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        return told

    def stop_focus_news(self):
        self.pump()
        pyatspi.Registry.deregisterEventListener(self._focus_listener,
                                                 "object:state-changed:focused")

    # -- input

    def click(self, node, enabled=True):
        """A left click in the middle of a control that is on screen (and,
        unless told otherwise, enabled)."""
        wait_until(lambda: node.showing and node.enabled == enabled,
                   f"{node.role} {node.name!r} to be {'enabled' if enabled else 'disabled'} "
                   "on screen", describe=self.describe)
        x, y, w, h = node.extents()
        if w <= 0 or h <= 0:
            raise Failure(f"{node.role} {node.name!r} has no size on screen")
        # The bridge gives places in the program's own (unscaled) pixels.
        cx, cy = round((x + w / 2) * self.scale), round((y + h / 2) * self.scale)
        run("xdotool", "mousemove", str(cx), str(cy), "click", "1")

    def key(self, *keys):
        run("xdotool", "key", "--delay", "60", *keys)

    def key_when_active(self, win, *keys, timeout=None):
        """Presses the keys once the window says it is active: sent before
        (a message box just closed, a window just opened on a busy machine)
        they would go nowhere."""
        wait_until(lambda: "active" in win.states(), f"{win.name!r} to be active", timeout,
                   describe=self.describe)
        self.key(*keys)

    def type(self, text):
        """Types Hungarian text with the US keys that the key map turns into it."""
        run("xdotool", "type", "--delay", "40", "--", keys_for(text), timeout=60)

    # -- the window manager's view

    def x_window(self, title):
        """The X window id of the top-level window with exactly this title."""
        pattern = "^" + re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", title) + "$"

        def look():
            out = run("xdotool", "search", "--onlyvisible", "--name", pattern, check=False)
            ids = [line for line in out.split() if line.strip()]
            return ids[-1] if ids else None
        return wait_until(look, f"X window {title!r}")

    def wm_close(self, title):
        """Asks the window manager to close the window, as its close button does."""
        run("wmctrl", "-i", "-c", self.x_window(title))

    def above(self, window_id):
        return "_NET_WM_STATE_ABOVE" in run("xprop", "-id", window_id, "_NET_WM_STATE")
