#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""A learner without a mouse, and what a screen reader finds: every window
and message box is audited through the accessibility tree (names, roles,
actions, Tab), and exercises 1, 2a, 3 and 4 are worked through to
"accomplished" with Tab, Shift+Tab, Space, Enter, access keys and typed
letters alone, the picture strip's arrows included; F1 opens a window's How
to text, and Ctrl+Q quits from the main menu and from an exercise.

Usage: keyboard.py PATH-TO-RIVEK
"""

import os
import re
import sys

import desktop
import lesson as L
from audit import audit, focused, tab_until
from a11y import MESSAGE_ROLES
from desktop import log, wait_until
from learner import Drill, Story, check, menu_command, only_windows, read_basic_item, step

SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "gapfill")
GAP_ENTRY = re.compile(r'\{u"([^"]*)", u"[^"]*", u"[a-z]+", \w+, \{u"([^"]*)"')
# The text round the gap, then its number, the first gap's with the count of
# gaps (after a right answer, that answer first, while the gap has the focus).
GAP_NAME = re.compile(r".+, (\d+)(?: of (\d+))?")
# The number at the end of a gap's name, which is no part of the text read.
GAP_NUMBER = re.compile(r", \d+(?: of \d+)?$")


def story_answers(source):
    """Each gap's text at load and its form for the first subject, as the
    story's table gives them."""
    with open(os.path.join(SOURCES, source), encoding="utf-8") as f:
        return GAP_ENTRY.findall(f.read())


class Audits:
    """What the audit walked, window by window, for the summary."""

    def __init__(self, s):
        self.s = s
        self.walked = []

    def window(self, win, tab=True):
        self.walked.append(audit(self.s, win, tab))

    def message(self, title, text):
        """The open message box: audited, checked and closed with Enter."""
        box, shown_title, shown = self.s.message()
        check(shown_title == title and (text.fullmatch(shown) if isinstance(text, re.Pattern)
                                        else shown == text),
              f"message {shown_title!r} says {shown!r}; expected {title!r}: {text!r}")
        self.window(box)
        self.s.close_message(box, by_key=True)
        return shown

    def report(self):
        log("accessibility audit, controls per window:")
        for walked in self.walked:
            log("  " + walked.summary())
        log(f"  {len(self.walked)} windows and message boxes, "
            f"{sum(w.controls for w in self.walked)} controls, "
            f"{sum(w.pictures for w in self.walked)} pictures")


def tab_to(s, win, role, name, back=False):
    """Tab (or Shift+Tab) until that control has the focus."""
    return tab_until(s, win, lambda n: n.role == role and n.name == name, f"{role} {name!r}",
                     back=back)


def menu_and_about(s, a):
    step("main menu, background, How to and the About box by keyboard")
    menu = s.window(L.MENU_TITLE)
    s.gone(L.ABOUT_TITLE)
    a.window(s.window(L.BACKGROUND_TITLE), tab=False)
    a.window(menu)
    menu_command(s, menu, "Help", "How to ...", keys=("alt+h", "h"))
    a.message("How to ...", L.MENU_HOW_TO)
    help_key(s, menu, "How to ...", L.MENU_HOW_TO)
    menu_command(s, menu, "Help", "About...", keys=("alt+h", "a"))
    about = s.window(L.ABOUT_TITLE)
    wait_until(lambda: about.get("push button", "OK").focused, "OK to have the focus",
               describe=s.describe)
    a.window(about)
    tab_to(s, about, "push button", "More information")
    s.key("space")
    a.message("About Rivek!", re.compile(r"(?s) {5}Rivek! is .+@example\.org"))
    tab_to(s, about, "push button", "More information")
    s.key("Return")
    a.message("About Rivek!", re.compile(r"(?s) {5}Rivek! is .+@example\.org"))
    tab_to(s, about, "push button", "OK")
    s.key("Return")
    s.gone(L.ABOUT_TITLE)
    return s.window(L.MENU_TITLE)


def help_key(s, win, title, text):
    """F1 opens the window's How-to text. While that box is open, the
    desktop's Quit and F1 reach the box alone: it stays, the only one, and
    the program runs on."""
    s.key_when_active(win, "F1")
    box, shown_title, shown = s.message()
    check(shown_title == title and shown == text,
          f"F1 gave {shown_title!r}: {shown!r}; expected {title!r}: {text!r}")
    s.key_when_active(box, "ctrl+q", "F1")
    s.stays(win.title)
    boxes = [w for w in s.windows() if w.role in MESSAGE_ROLES]
    check(len(boxes) == 1 and s.proc.poll() is None,
          f"{len(boxes)} message boxes after Ctrl+Q and F1 in the How-to box")
    s.close_message(box, by_key=True)


def quit_key(s, win):
    """The desktop's Quit ends the program from this window, as End does."""
    s.key_when_active(win, "ctrl+q")
    code = s.exited()
    check(code == 0, f"Ctrl+Q in {win.name!r}: the program ended with {code}")


def wrong_by_keys(s, a, d, text):
    d.type_answer(text)
    a.message(d.title, L.WRONG)
    answer = d.box("Answer")
    wait_until(lambda: answer.focused and answer.text == text, "the wrong answer to stay",
               describe=s.describe)
    s.key(*["BackSpace"] * len(text))
    wait_until(lambda: answer.text == "", "the answer box to be emptied")


def exercise1(s, a, menu):
    step("exercise 1 by Enter on the focused \"1\", worked through to accomplished")
    tab_to(s, menu, "push button", "1")
    s.key("Return")
    d = Drill(s, 1)
    only_windows(s, d.title)
    a.window(d.win)
    s.key("alt+s")
    lines = []
    for n in range(len(L.BASIC)):
        d.ready_for_answer()
        key, answer = read_basic_item(d)
        if n == 0:
            s.key("alt+u")
            a.message(d.title, f"The correct solution is: {answer}")
            d.ready_for_answer()
        elif n == 1:
            wrong_by_keys(s, a, d, answer + "x")
        d.type_answer(answer)
        if n == len(L.BASIC) - 1:
            a.message(d.title, L.DONE)
        line = f"{key[0]} {answer} {key[1]}"
        d.accepted(lines, line)
        lines.append(line)
    check(d.win.find("push button", "Restart") is not None, "Start should read Restart")
    log(f"  exercise 1: {len(lines)} items accomplished")
    return d


def exercise2a(s, a, d):
    step("exercise 2a by its access key, worked through to accomplished")
    s.key("alt+2")
    d.heading("2a. Answer the questions according to the sign.")
    s.key("alt+s")
    for n in range(len(L.QUESTIONS)):
        d.ready_for_answer()
        question = d.label(re.compile(r".+\?"), "a question").name
        _ending, yes, no = L.QUESTIONS[question]
        right = yes if d.box("Before the gap").text == "Igen," else no
        d.type_answer(right)
        if n == len(L.QUESTIONS) - 1:
            a.message(d.title, L.DONE)
        wait_until(lambda: len(d.transcript()) == n + 1, f"answer {n + 1} in the transcript",
                   describe=s.describe)
    log(f"  exercise 2a: {len(L.QUESTIONS)} questions accomplished")


def plus(s, a, d):
    step("exercise 1 Plus by its access key: two items")
    s.key("alt+1")
    d.heading("1. Put in the right verb forms.")
    s.key("alt+p")
    wait_until(lambda: d.win.find("push button", "Plus") is None, "the Plus button to hide")
    s.key("alt+s")
    from learner import read_plus_item
    for n in range(2):
        d.ready_for_answer()
        expected = read_plus_item(d)[-1]
        d.type_answer(expected)
        wait_until(lambda: len(d.transcript()) == n + 1, "the Plus answer in the transcript")


def type_into_gap(s, gap, answer, index):
    """Makes the focused gap show the answer: typed after the base form where
    the answer begins with it, over it where not."""
    shown = gap.text
    if answer.startswith(shown):
        s.type(answer[len(shown):])
    else:
        s.key(*["BackSpace"] * len(shown))
        s.type(answer)
    wait_until(lambda: gap.text == answer, f"gap {index} to show {answer!r}")


def solve_story(s, a, st, answers):
    """Start, then every gap in the order the focus takes them."""
    s.key("alt+s")
    check(answers, f"no gaps read from the story's table for exercise {st.number}")
    solved = set()
    while len(solved) < len(answers):
        gap = wait_until(lambda: (lambda n: n if n is not None and GAP_NAME.fullmatch(n.name)
                                  and not n.locked else None)(focused(st.win)),
                         "an open gap with the focus", describe=s.describe)
        number, total = GAP_NAME.fullmatch(gap.name).groups()
        check((total is not None) == (number == "1"),
              f"gap {number}'s name {gap.name!r}: only the first gap's says the count")
        check(total is None or int(total) == len(answers),
              f"the window names {total} gaps; the story's table gives {len(answers)}")
        index = int(number) - 1
        check(index not in solved, f"gap {index} has the focus again after it was solved")
        type_into_gap(s, gap, answers[index][1], index)
        s.key("Return")
        solved.add(index)
        if len(solved) == len(answers):
            a.message(st.title, L.DONE)
        wait_until(lambda: gap.locked, f"gap {index} to be locked", describe=s.describe)
    log(f"  exercise {st.number}: {len(solved)} gaps accomplished")


def strip_by_keys(s, st):
    step("exercise 3: the strip's arrows by Tab, Space and Enter")
    current = st.win.get("image", re.compile(r"Nine o'clock: .+"))
    on = tab_to(s, st.win, "push button", "Show the next picture")
    s.key("space")
    wait_until(lambda: current.name.startswith("Kati and Péter go to the car"),
               "the next drawing after Space", describe=s.describe)
    s.key("Return")
    wait_until(lambda: current.name == "The car drives up a wooded hill",
               "the next drawing after Enter", describe=s.describe)
    tab_to(s, st.win, "push button", "Show the previous picture", back=True)
    s.key("Return")
    wait_until(lambda: current.name.startswith("Kati and Péter go to the car"),
               "the previous drawing after Enter", describe=s.describe)
    check(on.showing, "the arrows stay")


def stories(s, a):
    step("exercise 3 by its access key")
    s.key("alt+3")
    st = Story(s, 3)
    only_windows(s, st.title)
    a.window(st.win)
    strip_by_keys(s, st)
    solve_story(s, a, st, story_answers("dayoutstory.cpp"))
    step("exercise 4 by its access key")
    s.key("alt+4")
    st = Story(s, 4)
    only_windows(s, st.title)
    a.window(st.win)
    solve_story(s, a, st, story_answers("commutestory.cpp"))
    return st


def keyboard(s, _rest):
    a = Audits(s)
    menu = menu_and_about(s, a)
    d = exercise1(s, a, menu)
    plus(s, a, d)
    exercise2a(s, a, d)
    st = stories(s, a)
    step("F1 in exercise 4: its How-to text")
    help_key(s, st.win, st.title, L.STORY_HOW_TO)
    step("Close, then End by Tab and Enter")
    s.key("alt+e")
    menu = s.window(L.MENU_TITLE)
    tab_to(s, menu, "push button", "End")
    s.key("Return")
    code = s.exited()
    check(code == 0, f"the program ended with {code}")
    step("Ctrl+Q ends the program from the main menu and from exercise 1")
    s.restart()
    quit_key(s, s.window(L.MENU_TITLE))
    s.restart()
    s.key_when_active(s.window(L.MENU_TITLE), "alt+1")
    quit_key(s, Drill(s, 1).win)
    a.report()


if __name__ == "__main__":
    sys.exit(desktop.main(keyboard, __doc__, timeout=480))
