#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""Drives the program to each of its windows and message boxes and saves a
picture of each, window frame included.

Usage: screenshots.py [--scale N --screen WxHxD] PATH-TO-RIVEK OUT-DIR PREFIX
"""

import os
import sys
import time

import desktop
import learner
import lesson as L
from desktop import Failure, log, run, wait_until
from learner import Drill, Story, menu_command

# Painting follows a change on the next turns of the program's event loop.
SETTLE = 0.5


class Camera:
    def __init__(self, s, out_dir, prefix):
        self.s = s
        self.out_dir = out_dir
        self.prefix = prefix
        os.makedirs(out_dir, exist_ok=True)

    def path(self, name):
        return os.path.join(self.out_dir, f"{self.prefix}-{name}.png")

    def grab(self, window_id, name, settle=SETTLE):
        time.sleep(settle)
        # Without time stamps, so that a picture changes only with what it shows.
        run("import", "-window", window_id, "-frame", "-strip",
            "-define", "png:exclude-chunks=date,time", self.path(name), timeout=30)
        log(f"  {os.path.basename(self.path(name))}")

    def window(self, title, name):
        self.s.window(title)
        self.grab(self.s.x_window(title), name)

    def message(self, name):
        """The open message box, which has the focus; left open."""
        box, title, _ = self.s.message()
        wait_until(lambda: "active" in box.states(), "the message box to be active")

        def active_box():
            window_id = run("xdotool", "getactivewindow").strip()
            shown = run("xdotool", "getwindowname", window_id).rstrip("\n")
            return window_id if shown == title else None
        self.grab(wait_until(active_box, "the message box to be the active X window"), name)
        return box


# Every taking draws the same items, so that two takings of a window compare
# pixel for pixel.
SEED = 1


def start_up_box(s, cam):
    """The start-up box lives for 800 ms: it is taken the moment it shows."""
    taken = []

    def on_activate(title):
        if title == L.ABOUT_TITLE and not taken:
            try:
                cam.grab(s.x_window(title), "about-start-up", settle=0.25)
                taken.append(True)
            except Exception as error:
                log(f"  (start-up box missed: {error})")
                taken.append(False)

    for _attempt in range(5):
        s.restart(on_activate, seed=SEED)
        s.window(L.MENU_TITLE)
        if taken and taken[0]:
            return
        taken.clear()
    raise Failure("could not take the start-up About box")


def answer_basic(d):
    d.ready_for_answer()
    key, answer = learner.read_basic_item(d)
    lines = d.transcript()
    d.type_answer(answer)
    return key, answer, lines


# Slips of the wrong-answer message's second line, shown once, at 1x: the
# prefixes an answer of exercise 1 may begin with, and another person's
# ending for each person the basic set asks for.
SLIP_PREFIXES = ("vissza", "haza", "oda", "fel", "át", "be", "ki", "le", "el")
OTHER_PERSON = {"megyek": "megyünk", "lépsz": "léptek", "szállunk": "szállok"}


def in_gap(s, st, index, typed):
    gap = st.focused_gap(index)
    s.type(typed)
    wait_until(lambda: gap.text == typed, f"gap {index} to show {typed!r}")
    s.key("Return")


def slip(s, cam, send, name, typed):
    """A wrong answer whose message names its slip: shot, closed, and the
    answer cleared again."""
    send(typed)
    cam.message(name)
    s.close_message(s.message()[0])
    s.key("ctrl+a", "BackSpace")


def shoot(s, rest):
    out_dir, prefix = rest
    cam = Camera(s, out_dir, prefix)
    slips = prefix == "1x"
    start_up_box(s, cam)

    menu = s.window(L.MENU_TITLE)
    cam.window(L.MENU_TITLE, "main-menu")
    menu_command(s, menu, "Help", "How to ...")
    cam.message("main-menu-how-to")
    s.close_message(s.message()[0])

    menu_command(s, menu, "Help", "About...")
    about = s.window(L.ABOUT_TITLE)
    cam.window(L.ABOUT_TITLE, "about")
    s.click(about.get("push button", "More information"))
    cam.message("about-information")
    s.close_message(s.message()[0])
    s.click(about.get("push button", "OK"))
    s.gone(L.ABOUT_TITLE)

    s.click(menu.get("push button", "1"))
    d = Drill(s, 1)
    s.click(d.button("Start"))
    for _ in range(3):
        key, answer, lines = answer_basic(d)
        d.accepted(lines, f"{key[0]} {answer} {key[1]}")
    d.ready_for_answer()
    cam.window(d.title, "exercise1")

    s.click(d.button("Char"))
    wait_until(lambda: d.win.find("label", L.KEY_HINT), "the key hint")
    cam.window(d.title, "key-hint")
    s.click(d.button("Char"))
    s.click(d.box("Answer"))

    key, answer = learner.read_basic_item(d)
    d.type_answer(answer.upper())
    cam.message("wrong-answer")  # its line: only the letter case differs
    s.close_message(s.message()[0])
    s.key("ctrl+a", "BackSpace")
    if slips:
        prefix = next(p for p in SLIP_PREFIXES if answer.startswith(p))
        slip(s, cam, lambda typed: d.type_answer(typed), "slip-prefix",
             f"{answer[len(prefix):]} {prefix}")
        ending = next(e for e in OTHER_PERSON if answer.endswith(e))
        slip(s, cam, lambda typed: d.type_answer(typed), "slip-person",
             answer[:-len(ending)] + OTHER_PERSON[ending])
    s.click(d.button("Solution"))
    cam.message("solution")
    s.close_message(s.message()[0])

    for n in range(len(L.BASIC) - 3):
        key, answer, lines = answer_basic(d)
        if n < len(L.BASIC) - 4:
            d.accepted(lines, f"{key[0]} {answer} {key[1]}")
    cam.message("accomplished")
    s.close_message(s.message()[0])

    s.click(d.button("Plus"))
    s.click(d.button("Start"))
    d.ready_for_answer()
    before, after, _verb, _person, expected = learner.read_plus_item(d)
    d.type_answer(expected)
    d.accepted([], f"{before} {expected} {after}")
    d.ready_for_answer()
    cam.window(d.title, "exercise1-plus")

    s.click(d.button("2a"))
    s.click(d.button("Start"))
    d.ready_for_answer()
    question, given, right, _other, ending = learner.exercise2a_item(s, d, first=True)
    d.type_answer(right)
    d.accepted([], f"{given} {right} {ending}")
    d.ready_for_answer()
    cam.window(d.title, "exercise2a")

    if learner.STORIES:
        s.click(d.button("3"))
        st = Story(s, 3)
        s.click(st.win.get("push button", "Start"))
        st.solve(0, "kor", "Kilenckor")
        st.focused_gap(1)
        cam.window(st.title, "exercise3")
        s.click(st.win.get("push button", "Char"))
        wait_until(lambda: st.win.find("label", L.KEY_HINT), "the key hint")
        cam.window(st.title, "exercise3-key-hint")
        # The key hint in use: a gap half typed, the mouse still on the letter just clicked.
        s.click(st.gap(2))
        st.focused_gap(2)
        s.key("End")
        learner.bar_type(s, st.win, "bó")
        wait_until(lambda: st.gap(2).text == "a lakásbó", "the clicked letter in gap 2")
        cam.window(st.title, "accent-bar")
        if slips:
            for name, typed in (("slip-accents", "a lakasbol"), ("slip-blank", "a lakás ból"),
                                ("slip-question", "a lakásba"), ("slip-base-form", "a lakás")):
                s.key("ctrl+a", "BackSpace")
                slip(s, cam, lambda typed: in_gap(s, st, 2, typed), name, typed)
        s.click(st.win.get("push button", "4"))
        st = Story(s, 4)
        s.click(st.win.get("push button", "Start"))
        st.solve(0, "", "mérnök")
        st.solve(1, "ban", "egy budapesti gyárban")
        st.focused_gap(2)
        cam.window(st.title, "exercise4")
        if slips:
            for name, gap, typed in (("slip-subject", 22, "megyek"),
                                     ("slip-hyphen", 15, "A 6os villamosról")):
                s.click(st.gap(gap))
                st.focused_gap(gap)
                s.key("ctrl+a", "BackSpace")
                slip(s, cam, lambda typed: in_gap(s, st, gap, typed), name, typed)

if __name__ == "__main__":
    sys.exit(desktop.main(shoot, __doc__, timeout=600))
