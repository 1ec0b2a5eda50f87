#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""A paste from a program that owns the clipboard but never answers holds
the window for one of the X clipboard's waits at most, and leaves the box as
it was: Ctrl+V, Shift+Insert and a middle click, in the answer box and in
the transcript of exercise 1. After each, the next key typed must show in
the box within one wait and a margin. The boxes' menus open without asking
the owner anything, and one that answers is asked for one text format.

Usage: paste.py PATH-TO-RIVEK
"""

import select
import sys
import threading
import time

import desktop
import lesson as L
from desktop import Failure, Unavailable, log, run, wait_until
from learner import Drill, check, step

# Qt's X clipboard gives up on an owner after 5 s; a paste that waited for
# more than one of those took more than one wait.
ONE_WAIT = 5.0
MARGIN = 4.0
QT_DOUBLE_CLICK = 0.4  # Qt's default, in seconds


def xlib():
    try:
        from Xlib import X, Xatom, display
        from Xlib.protocol import event
    except ImportError:
        raise Unavailable("no python3-xlib (scripts/setup.sh --tests installs it)")
    return X, Xatom, display, event


class SilentOwner:
    """A client of the X server that takes the CLIPBOARD and PRIMARY
    selections and never reads, let alone answers, a request for them: a
    program that hangs while it owns the clipboard."""

    def __enter__(self):
        self.X, Xatom, display, _ = xlib()
        self.display = display.Display()
        self.window = self.display.screen().root.create_window(0, 0, 1, 1, 0,
                                                               self.X.CopyFromParent)
        self.selections = (Xatom.PRIMARY, self.display.intern_atom("CLIPBOARD"))
        return self

    def take(self):
        """Takes both selections again, from whoever (the program) took them since."""
        for selection in self.selections:
            self.window.set_selection_owner(selection, self.X.CurrentTime)
        self.display.sync()
        for selection in self.selections:
            if self.display.get_selection_owner(selection) != self.window:
                raise Failure(f"the silent owner did not get selection {selection}")

    def __exit__(self, *exc):
        self.display.close()
        return False


class AnsweringOwner(SilentOwner):
    """An owner that gives its text as UTF-8 under the names it is told,
    on a thread of its own, and notes what it was asked for."""

    def __init__(self, text, names):
        self.data = text.encode()
        self.names = names

    def __enter__(self):
        super().__enter__()
        _, Xatom, _, self.event = xlib()
        self.atom = Xatom.ATOM
        self.targets, *self.texts = [self.display.intern_atom(n)
                                     for n in ("TARGETS",) + self.names]
        self.requests = []
        self.stopping = threading.Event()
        self.take()
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()
        return self

    def _serve(self):
        while not self.stopping.is_set():
            select.select([self.display], [], [], 0.1)
            while self.display.pending_events():
                request = self.display.next_event()
                if request.type == self.X.SelectionRequest:
                    self._answer(request)

    def _answer(self, request):
        self.requests.append(self.display.get_atom_name(request.target))
        target = request.property or request.target
        if request.target == self.targets:
            request.requestor.change_property(target, self.atom, 32,
                                              [self.targets] + self.texts)
        elif request.target in self.texts:
            request.requestor.change_property(target, request.target, 8, self.data)
        else:
            target = self.X.NONE
        request.requestor.send_event(self.event.SelectionNotify(
            time=request.time, requestor=request.requestor, selection=request.selection,
            target=request.target, property=target))
        self.display.flush()

    def __exit__(self, *exc):
        self.stopping.set()
        self.thread.join(timeout=5)
        return super().__exit__(*exc)


def click(s, node, button):
    x, y, w, h = node.extents()
    run("xdotool", "mousemove", str(round((x + w / 2) * s.scale)),
        str(round((y + h / 2) * s.scale)), "click", str(button))


def menu_key(s, box, key):
    """Opens the box's menu with the right button and presses key in it. The
    menu is one more window of the program on screen (the accessibility
    tree does not show it)."""
    def shown():
        return set(run("xdotool", "search", "--onlyvisible", "--pid", str(s.proc.pid),
                       check=False).split())
    before = shown()
    click(s, box, 3)
    wait_until(lambda: shown() - before, "the box's menu", timeout=60, describe=s.describe)
    s.key(key)


def held_for(s, owner, box, action, key):
    """Pastes (or opens the menu) with the silent owner holding the
    clipboard, then types key; gives the seconds until the box shows the
    key's letter added to what it had."""
    owner.take()
    had = box.text
    # Two clicks at one spot within the double-click time are a double
    # click, and a double click of the right button opens no menu.
    time.sleep(QT_DOUBLE_CLICK + 0.1)
    started = time.monotonic()
    action()
    s.key(key)
    wait_until(lambda: sorted(box.text) == sorted(had + key),
               f"{box.name!r} to keep {had!r} and take {key!r}", timeout=60,
               describe=s.describe)
    return time.monotonic() - started


def paste(s, _rest):
    menu = s.window(L.MENU_TITLE)
    s.gone(L.ABOUT_TITLE)
    s.click(menu.get("push button", "1"))
    d = Drill(s, 1)
    s.click(d.button("Start"))
    answer = d.ready_for_answer()
    transcript = d.box("Transcript")
    s.key("a", "b")
    wait_until(lambda: answer.text == "ab", "the answer box to show 'ab'", describe=s.describe)

    paste_limit = ONE_WAIT + MARGIN
    menu_limit = MARGIN  # a menu opens without asking the owner anything
    with SilentOwner() as owner:
        cases = [
            ("Ctrl+V in the answer box", answer, lambda: s.key("ctrl+v"), paste_limit),
            ("Shift+Insert in the answer box", answer, lambda: s.key("shift+Insert"),
             paste_limit),
            ("a middle click in the answer box", answer, lambda: click(s, answer, 2),
             paste_limit),
            ("the answer box's menu", answer, lambda: menu_key(s, answer, "Escape"),
             menu_limit),
            ("Paste in the answer box's menu", answer, lambda: menu_key(s, answer, "p"),
             paste_limit),
            ("Ctrl+V in the transcript", transcript,
             lambda: (s.click(transcript), s.key("ctrl+v")), paste_limit),
            ("a middle click in the transcript", transcript, lambda: click(s, transcript, 2),
             paste_limit),
            ("the transcript's menu", transcript,
             lambda: menu_key(s, transcript, "Escape"), menu_limit),
        ]
        failed = []
        for (name, box, action, limit), key in zip(cases, "cdefghij"):
            step(f"{name}, the clipboard's owner silent")
            seconds = held_for(s, owner, box, action, key)
            log(f"  the window took the next key after {seconds:.1f} s")
            if seconds >= limit:
                failed.append(f"{name}: {seconds:.1f} s, more than {limit:.0f} s")
        check(not failed, "a paste held the window for more than one clipboard wait, or a "
              "menu waited for the clipboard: " + "; ".join(failed))

    # Qt's own paste would ask for each name of text it knows in turn; one
    # request for the formats and one for the text is all a paste needs,
    # for UTF-8 by its MIME name where the owner offers that.
    pasted = "őrült ű"
    utf8 = "text/plain;charset=utf-8"
    for box, names, asked in ((answer, ("UTF8_STRING", utf8), utf8),
                              (transcript, ("UTF8_STRING",), "UTF8_STRING")):
        step(f"a paste into {box.name!r} from an owner that answers, offering {names}")
        with AnsweringOwner(pasted, names) as owner:
            s.click(box)
            s.key("ctrl+a", "ctrl+v")
            wait_until(lambda: box.text == pasted, f"{box.name!r} to show {pasted!r}",
                       describe=s.describe)
            log(f"  the owner was asked for {owner.requests}")
            check(owner.requests == ["TARGETS", asked],
                  f"the paste asked the owner for {owner.requests}")
    check(s.proc.poll() is None, "the program should still run")


if __name__ == "__main__":
    sys.exit(desktop.main(paste, __doc__, timeout=160))
