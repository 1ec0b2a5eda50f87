#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""A paste from a program that owns the clipboard but never answers holds
the window for one of the X clipboard's waits at most, and leaves the box as
it was: Ctrl+V, Shift+Insert and a middle click, in the answer box and in
the transcript of exercise 1. After each, the next key typed must show in
the box within one wait and a margin.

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


def middle_click(s, node):
    x, y, w, h = node.extents()
    run("xdotool", "mousemove", str(round((x + w / 2) * s.scale)),
        str(round((y + h / 2) * s.scale)), "click", "2")


def held_for(s, owner, box, paste, key, expected):
    """Pastes from the silent owner, then types key; gives the seconds until
    the box shows expected, the key's letter added to what it had."""
    owner.take()
    started = time.monotonic()
    paste()
    s.key(key)
    wait_until(lambda: expected(box.text), f"{box.name!r} to take the key after the paste",
               timeout=60, describe=s.describe)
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

    with SilentOwner() as owner:
        cases = [
            ("Ctrl+V in the answer box", answer, lambda: s.key("ctrl+v"), "c",
             lambda text: text == "abc"),
            ("Shift+Insert in the answer box", answer, lambda: s.key("shift+Insert"), "d",
             lambda text: text == "abcd"),
            ("a middle click in the answer box", answer, lambda: middle_click(s, answer), "e",
             lambda text: sorted(text) == sorted("abcde")),
            ("Ctrl+V in the transcript", transcript,
             lambda: (s.click(transcript), s.key("ctrl+v")), "x", lambda text: text == "x"),
            ("a middle click in the transcript", transcript,
             lambda: middle_click(s, transcript), "y", lambda text: sorted(text) == ["x", "y"]),
        ]
        failed = []
        for name, box, action, key, expected in cases:
            step(f"{name}, the clipboard's owner silent")
            seconds = held_for(s, owner, box, action, key, expected)
            log(f"  the window took the next key after {seconds:.1f} s")
            if seconds >= ONE_WAIT + MARGIN:
                failed.append(f"{name}: {seconds:.1f} s")
        check(not failed, "a paste held the window for more than one clipboard wait: "
              + "; ".join(failed))

    # Qt's own paste would ask for each name of text it knows in turn; one
    # request for the formats and one for the text is all a paste needs.
    pasted = "őrült ű"
    for box, names in ((answer, ("UTF8_STRING", "text/plain;charset=utf-8")),
                       (transcript, ("UTF8_STRING",))):
        step(f"a paste into {box.name!r} from an owner that answers, offering {names}")
        with AnsweringOwner(pasted, names) as owner:
            s.click(box)
            s.key("ctrl+a", "ctrl+v")
            wait_until(lambda: box.text == pasted, f"{box.name!r} to show {pasted!r}",
                       describe=s.describe)
            log(f"  the owner was asked for {owner.requests}")
            check(owner.requests == ["TARGETS", names[-1]],
                  f"the paste asked the owner for {owner.requests}")
    check(s.proc.poll() is None, "the program should still run")


if __name__ == "__main__":
    sys.exit(desktop.main(paste, __doc__, timeout=300))
