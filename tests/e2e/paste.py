#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""No paste holds the window while the program that owns the clipboard
never answers: Ctrl+V (five in a row), Shift+Insert, a middle click and the
menu's Paste in the answer box and in the transcript of exercise 1, Ctrl+V
in a gap of exercise 4, and a screen reader's paste in each. The window is pinged every 20 ms throughout and must
answer each ping within 100 ms; after each paste the next key typed must
show in the box, which is otherwise as it was. An owner that answers is
asked for UTF-8 text first and for its formats only where it refuses that,
so thousands of formats cost nothing; a megabyte given in parts arrives, and
so does a screen reader's paste.

Usage: paste.py PATH-TO-RIVEK
"""

import select
import sys
import threading
import time

import desktop
import lesson as L
from desktop import Failure, Unavailable, log, run, wait_until
from learner import Drill, Story, check, step

# The longest the window may take to answer a ping, in seconds; while a
# menu opens (without asking the clipboard's owner anything), a little more.
LONGEST_PING = 0.1
LONGEST_MENU_OPENING = 1.0
PING_EVERY = 0.02
# From a key sent to its letter in the box, through xdotool and the tree.
KEY_MARGIN = 3.0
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


class Pinger:
    """Pings a window of the program every 20 ms as a window manager does
    (_NET_WM_PING), on a thread and an X connection of its own, and notes
    how long each answer took: the program answers from its event loop, so
    a window held by a wait answers late."""

    def __init__(self, window_id):
        self.window_id = int(window_id, 0)

    def __enter__(self):
        self.X, _, display, self.event = xlib()
        self.display = display.Display()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=self.X.StructureNotifyMask)
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.ping = self.display.intern_atom("_NET_WM_PING")
        self.window = self.display.create_resource_object("window", self.window_id)
        self.lock = threading.Lock()
        self.worst = 0.0
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()
        return self

    def _run(self):
        stamp = 0
        while not self.stopping.is_set():
            stamp += 1
            sent = time.monotonic()
            self.window.send_event(self.event.ClientMessage(
                window=self.window, client_type=self.protocols,
                data=(32, [self.ping, stamp, self.window_id, 0, 0])))
            self.display.flush()
            while not self.stopping.is_set():
                self._note(time.monotonic() - sent)
                if self._answered(stamp):
                    break
                select.select([self.display], [], [], 0.005)
            self._note(time.monotonic() - sent)
            time.sleep(max(0.0, sent + PING_EVERY - time.monotonic()))

    def _answered(self, stamp):
        while self.display.pending_events():
            e = self.display.next_event()
            if (e.type == self.X.ClientMessage and e.client_type == self.protocols
                    and e.data[1][0] == self.ping and e.data[1][1] == stamp):
                return True
        return False

    def _note(self, seconds):
        with self.lock:
            self.worst = max(self.worst, seconds)

    def take_worst(self):
        """The longest answer since the last call; a ping still out counts
        for as long as it has been out."""
        with self.lock:
            worst, self.worst = self.worst, 0.0
        return worst

    def __exit__(self, *exc):
        self.stopping.set()
        self.thread.join(timeout=5)
        self.display.close()
        return False


class AnsweringOwner(SilentOwner):
    """An owner that gives its text as UTF-8 under the names it is told,
    beside as many made-up formats as it is told, on a thread of its own,
    and notes what it was asked for. A text longer than the part it is
    told goes in parts (INCR), each once the last is taken. A slow owner
    answers each request after the delay it is told."""

    def __init__(self, text, names, made_up=0, part=None, delay=0.0):
        self.data = text.encode()
        self.names = names
        self.made_up = made_up
        self.part = part
        self.delay = delay

    def __enter__(self):
        super().__enter__()
        _, Xatom, _, self.event = xlib()
        self.atom = Xatom.ATOM
        self.targets, self.incr, *self.texts = [
            self.display.intern_atom(n) for n in ("TARGETS", "INCR") + self.names]
        self.offered = [self.targets] + self.texts + [
            self.display.intern_atom(f"application/x-made-up-{i}") for i in range(self.made_up)]
        self.requests = []
        self.sending = None  # (requestor, property, type, bytes sent) of a text in parts
        self.given = None  # (requestor, property) of a whole text, until the program takes it
        self.taken = threading.Event()  # the program has read a whole text and deleted it
        self.stopping = threading.Event()
        self.take()
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()
        return self

    def _serve(self):
        while not self.stopping.is_set():
            select.select([self.display], [], [], 0.1)
            while self.display.pending_events():
                e = self.display.next_event()
                if e.type == self.X.SelectionRequest:
                    self._answer(e)
                elif (e.type == self.X.PropertyNotify and self.sending
                      and e.state == self.X.PropertyDelete
                      and e.window == self.sending[0] and e.atom == self.sending[1]):
                    self._send_part()
                elif (e.type == self.X.PropertyNotify and self.given
                      and e.state == self.X.PropertyDelete
                      and (e.window, e.atom) == self.given):
                    self.given = None
                    self.taken.set()

    def _answer(self, request):
        self.requests.append(self.display.get_atom_name(request.target))
        time.sleep(self.delay)
        target = request.property or request.target
        if request.target == self.targets:
            request.requestor.change_property(target, self.atom, 32, self.offered)
        elif request.target in self.texts and self.part and len(self.data) > self.part:
            request.requestor.change_attributes(event_mask=self.X.PropertyChangeMask)
            request.requestor.change_property(target, self.incr, 32, [len(self.data)])
            self.sending = [request.requestor, target, request.target, 0]
        elif request.target in self.texts:
            # The program deletes the property once it has read it.
            request.requestor.change_attributes(event_mask=self.X.PropertyChangeMask)
            self.given = (request.requestor, target)
            request.requestor.change_property(target, request.target, 8, self.data)
        else:
            target = self.X.NONE
        request.requestor.send_event(self.event.SelectionNotify(
            time=request.time, requestor=request.requestor, selection=request.selection,
            target=request.target, property=target))
        self.display.flush()

    def _send_part(self):
        requestor, target, kind, sent = self.sending
        part = self.data[sent:sent + self.part]
        requestor.change_property(target, kind, 8, part)
        self.display.flush()
        self.sending[3] += len(part)
        if not part:
            self.sending = None

    def __exit__(self, *exc):
        self.stopping.set()
        self.thread.join(timeout=5)
        return super().__exit__(*exc)


def click(s, node, button):
    x, y, w, h = node.extents()
    run("xdotool", "mousemove", str(round((x + w / 2) * s.scale)),
        str(round((y + h / 2) * s.scale)), "click", str(button))


def menu_key(s, pinger, box, key, openings):
    """Opens the box's menu with the right button and presses key in it. The
    menu is one more window of the program on screen (the accessibility
    tree does not show it). The longest answer to a ping while it opened
    goes to openings: the first menu of a kind loads its icons, which is no
    paste's doing."""
    def shown():
        return set(run("xdotool", "search", "--onlyvisible", "--pid", str(s.proc.pid),
                       check=False).split())
    before = shown()
    click(s, box, 3)
    wait_until(lambda: shown() - before, "the box's menu", timeout=60, describe=s.describe)
    openings.append(pinger.take_worst())
    s.key(key)


def reader_paste(box, offset=None):
    """A screen reader's paste, as Orca asks for one: EditableText.pasteText."""
    box.acc.queryEditableText().pasteText(len(box.text) if offset is None else offset)


def held_for(s, pinger, owner, box, action, key):
    """Pastes (or opens the menu) with the silent owner holding the
    clipboard, then types key; gives the seconds until the box shows the
    key's letter added to what it had, and the longest the window took to
    answer a ping meanwhile."""
    owner.take()
    had = box.text
    # Two clicks at one spot within the double-click time are a double
    # click, and a double click of the right button opens no menu.
    time.sleep(QT_DOUBLE_CLICK + 0.1)
    pinger.take_worst()
    started = time.monotonic()
    action()
    s.key(key)
    wait_until(lambda: sorted(box.text) == sorted(had + key),
               f"{box.name!r} to keep {had!r} and take {key!r}", timeout=60,
               describe=s.describe)
    return time.monotonic() - started, pinger.take_worst()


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

    failed = []
    with Pinger(run("xdotool", "getactivewindow").strip()) as pinger:
        with SilentOwner() as owner:
            cases = [
                ("five Ctrl+V in a row in the answer box", answer,
                 lambda: s.key(*["ctrl+v"] * 5)),
                ("Shift+Insert in the answer box", answer, lambda: s.key("shift+Insert")),
                ("a middle click in the answer box", answer, lambda: click(s, answer, 2)),
                ("the answer box's menu", answer,
                 lambda: menu_key(s, pinger, answer, "Escape", openings)),
                ("Paste in the answer box's menu", answer,
                 lambda: menu_key(s, pinger, answer, "p", openings)),
                ("a screen reader's paste in the answer box", answer,
                 lambda: reader_paste(answer)),
                ("Ctrl+V in the transcript", transcript,
                 lambda: (s.click(transcript), s.key("ctrl+v"))),
                ("a middle click in the transcript", transcript,
                 lambda: click(s, transcript, 2)),
                ("the transcript's menu", transcript,
                 lambda: menu_key(s, pinger, transcript, "Escape", openings)),
                ("Paste in the transcript's menu", transcript,
                 lambda: menu_key(s, pinger, transcript, "p", openings)),
                ("a screen reader's paste in the transcript", transcript,
                 lambda: reader_paste(transcript)),
            ]
            for (name, box, action), key in zip(cases, "cdefghijklm"):
                step(f"{name}, the clipboard's owner silent")
                openings = []
                seconds, ping = held_for(s, pinger, owner, box, action, key)
                log(f"  the next key showed after {seconds:.2f} s; "
                    f"the longest answer to a ping took {ping * 1000:.0f} ms"
                    + "".join(f" (while the menu opened: {o * 1000:.0f} ms)" for o in openings))
                if any(o > LONGEST_MENU_OPENING for o in openings):
                    failed.append(f"{name}: the menu held the window while it opened")
                if ping > LONGEST_PING:
                    failed.append(f"{name}: a ping took {ping * 1000:.0f} ms")
                if seconds > KEY_MARGIN:
                    failed.append(f"{name}: the next key showed after {seconds:.1f} s")
            check(not failed, "a paste held the window: " + "; ".join(failed))

        # One request where the owner gives UTF-8 text, however many formats
        # it offers; the formats only where it refuses, then the best text.
        pasted = "őrült ű"
        utf8 = "text/plain;charset=utf-8"
        for box, names, made_up, asked, by_menu in (
                (answer, ("UTF8_STRING", utf8), 5000, ["UTF8_STRING"], False),
                (transcript, (utf8,), 0, ["UTF8_STRING", "TARGETS", utf8], True)):
            step(f"a paste into {box.name!r} {'by its menu ' if by_menu else ''}from an owner "
                 f"that answers, offering {names} and {made_up} made-up formats")
            with AnsweringOwner(pasted, names, made_up) as owner:
                s.click(box)
                s.key("ctrl+a")
                time.sleep(QT_DOUBLE_CLICK + 0.1)
                pinger.take_worst()
                if by_menu:
                    menu_key(s, pinger, box, "p", [])
                else:
                    s.key("ctrl+v")
                wait_until(lambda: box.text == pasted, f"{box.name!r} to show {pasted!r}",
                           describe=s.describe)
                ping = pinger.take_worst()
                log(f"  the owner was asked for {owner.requests[:5]}; "
                    f"the longest answer to a ping took {ping * 1000:.0f} ms")
                check(owner.requests == asked, f"the paste asked the owner for "
                      f"{owner.requests[:5]}, not {asked}")
                check(ping <= LONGEST_PING, f"a ping took {ping * 1000:.0f} ms")

        step("a screen reader's paste into the answer box from an owner that answers")
        with AnsweringOwner("ő", ("UTF8_STRING",)):
            had = answer.text
            reader_paste(answer, 0)
            wait_until(lambda: answer.text == "ő" + had, f"the answer box to show 'ő{had}'",
                       describe=s.describe)

        # A paste that comes late goes in where the box is as it was asked
        # for; a key typed meanwhile has the last word.
        for name, typed, expected in (("into the box as it was", (), "LATE"),
                                      ("after a key typed meanwhile", ("n",), "n")):
            step(f"a late paste {name}")
            with AnsweringOwner("LATE", ("UTF8_STRING",), delay=1.0) as owner:
                s.click(answer)
                s.key("ctrl+a", "ctrl+v", *typed)
                wait_until(lambda: owner.requests and answer.text == expected,
                           f"the answer box to show {expected!r}", describe=s.describe)
                wait_until(owner.taken.is_set, "the program to take the late text",
                           describe=s.describe)
                check(answer.text == expected,
                      f"the answer box shows {answer.text!r}, not {expected!r}")

        # Far more than the transcript takes: what fits of it goes in.
        big = "abcdefghij" * 100_000
        step(f"a paste of {len(big):,} characters in parts into the transcript")
        with AnsweringOwner(big, ("UTF8_STRING",), part=64 * 1024) as owner:
            s.click(transcript)
            pinger.take_worst()
            s.key("ctrl+a", "ctrl+v")
            cap = 10_000
            wait_until(lambda: transcript.text == big[:cap],
                       f"the transcript to show the first {cap:,} characters",
                       timeout=30, describe=s.describe)
            ping = pinger.take_worst()
            log(f"  the longest answer to a ping took {ping * 1000:.0f} ms")
            check(ping <= LONGEST_PING, f"a ping took {ping * 1000:.0f} ms")

    step("the window closed while a paste waits for the silent owner")
    with SilentOwner() as owner:
        owner.take()
        s.click(answer)
        s.key("ctrl+v")
        s.wm_close(d.title)
        s.window(L.MENU_TITLE)
        s.gone(d.title)

    # The story windows' gaps are answer boxes of their own.
    s.click(s.window(L.MENU_TITLE).get("push button", "4"))
    story = Story(s, 4)
    s.click(story.win.get("push button", "Start"))
    gap = story.focused_gap(0)
    with Pinger(run("xdotool", "getactivewindow").strip()) as pinger, SilentOwner() as owner:
        for (name, action), key in zip((("Ctrl+V", lambda: s.key("ctrl+v")),
                                        ("a screen reader's paste", lambda: reader_paste(gap))),
                                       "xy"):
            step(f"{name} in a gap, the clipboard's owner silent")
            seconds, ping = held_for(s, pinger, owner, gap, action, key)
            log(f"  the next key showed after {seconds:.2f} s; "
                f"the longest answer to a ping took {ping * 1000:.0f} ms")
            check(ping <= LONGEST_PING and seconds <= KEY_MARGIN,
                  f"{name} in a gap held the window: a ping took {ping * 1000:.0f} ms")
    check(s.proc.poll() is None, "the program should still run")


if __name__ == "__main__":
    sys.exit(desktop.main(paste, __doc__, timeout=160))
