#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""Plays the built program as a learner does, in a real X server: start-up,
a whole basic run of exercise 1, single items of Plus, 2a and the stories,
Solution, Char, OnTop, the Help menus, every way between the windows, Close
and End, and keys faster than the windows. Reads the windows through the accessibility tree only.

Usage: learner.py PATH-TO-RIVEK
"""

import configparser
import os
import re
import sys

import desktop
import lesson as L
from desktop import Failure, log, run, wait_until

DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                             "packaging", "org.example.rivek.desktop")

# The windows built into this version; a window that lands switches its runs on.
ABOUT_BOX = True
STORIES = True


def check(condition, what):
    if not condition:
        raise Failure(what)


def step(text):
    log(f"-- {text}")


def menu_command(s, win, menu, item, keys=None):
    """Chooses a menu command with the mouse, or with the access keys given
    (the menu's, then the item's)."""
    if keys:
        # A key sent before the window has the focus again (a message box
        # just closed) goes nowhere; on a busy machine that takes a while.
        wait_until(lambda: "active" in win.states(), f"{win.name!r} to be active",
                   describe=s.describe)
        s.key(keys[0])
    else:
        s.click(win.get("menu item", menu))
    command = wait_until(lambda: win.find("menu item", item), f"menu item {item!r} to show",
                         describe=s.describe)
    if keys:
        s.key(keys[1])
    else:
        s.click(command)


def check_buttons(win, enabled=(), disabled=()):
    for caption in enabled:
        check(win.get("push button", caption).enabled,
              f"{caption} should be enabled in {win.name!r}")
    for caption in disabled:
        check(not win.get("push button", caption).enabled,
              f"{caption} should be disabled in {win.name!r}")


def check_on_top(s, title, win, expected=True):
    """OnTop's check mark and the window manager's "above" state agree."""
    item = win.get("menu item", "OnTop", showing=False)
    wait_until(lambda: item.checked == expected, f"OnTop to be {'on' if expected else 'off'}",
               describe=s.describe)
    window_id = s.x_window(title)
    wait_until(lambda: s.above(window_id) == expected,
               f"the window manager to {'keep' if expected else 'stop keeping'} "
               f"{title!r} above the others")


def client_area(window_id):
    """Left, top, width and height of a window without its frame."""
    info = run("xwininfo", "-id", window_id)
    return tuple(int(re.search(rf"{name}:\s+(-?\d+)", info).group(1)) for name in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def outer_frame(window_id):
    """Left, top, width and height of a window with its frame."""
    x, y, w, h = client_area(window_id)
    extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                        run("xprop", "-id", window_id, "_NET_FRAME_EXTENTS"))
    left, right, top, bottom = (int(n) for n in extents.groups()) if extents else (0, 0, 0, 0)
    return x - left, y - top, w + left + right, h + top + bottom


def check_centred(s, title):
    """The window with its frame stands in the middle of the screen."""
    root = run("xwininfo", "-root")
    sw, sh = (int(re.search(rf"{name}:\s+(\d+)", root).group(1)) for name in ("Width", "Height"))
    window_id = s.x_window(title)
    x, y, w, h = outer_frame(window_id)
    check(abs(x - (sw - w) / 2) <= 1 and abs(y - (sh - h) / 2) <= 1,
          f"window {title!r} with its frame is at {x},{y} size {w}x{h}; "
          f"centred on {sw}x{sh} it would be at {(sw - w) / 2},{(sh - h) / 2}")


def check_background_colour(s):
    """The background shows its colour in every corner, also where another
    window stood before: the window system fills it, not the program."""
    x, y, w, h = client_area(s.x_window(L.BACKGROUND_TITLE))
    points = [(x + 4, y + 4), (x + w - 5, y + 4), (x + 4, y + h - 5), (x + w - 5, y + h - 5)]
    pixels = " ".join(f"%[pixel:p{{{px},{py}}}]" for px, py in points)
    shown = run("import", "-window", "root", "-format", pixels + "\n", "info:").split()
    check(all(p in ("srgb(224,224,224)", "gray(224)") for p in shown),
          f"the background's corners show {shown}, expected #E0E0E0")
    # No image of the background's size shared with the X server.
    largest = 0
    with open(f"/proc/{s.proc.pid}/maps") as maps:
        for line in maps:
            fields = line.split()
            if len(fields) >= 6 and ("memfd:xorg" in line or "SYSV" in fields[5]):
                start, end = (int(a, 16) for a in fields[0].split("-"))
                largest = max(largest, end - start)
    check(largest < w * h * 4,
          f"the program holds a {largest}-byte window image; the background's would be {w * h * 4}")


def only_windows(s, *titles):
    """Exactly these windows are open, apart from the background."""
    expected = sorted([L.BACKGROUND_TITLE, *titles])
    wait_until(lambda: s.titles() == expected, f"exactly the windows {expected}",
               describe=s.describe)


# ------------------------------------------------------------------ start-up


def start_up(s):
    step("start-up: the About box, then the main menu over the background")
    menu = s.window(L.MENU_TITLE)
    s.window(L.BACKGROUND_TITLE)
    only_windows(s, L.MENU_TITLE)
    if ABOUT_BOX:
        order = [title for _, title in s.activations]
        check(order and order[0] == L.ABOUT_TITLE,
              f"the About box should come first; windows came in the order {order}")
        seen = s.first_sight.get(L.ABOUT_TITLE)
        check(isinstance(seen, list), f"the start-up About box could not be read: {seen}")
        check(("push button", "OK") not in seen, "the start-up About box shows an OK button")
        check(("label", "For more information click here:") in seen,
              f"the start-up About box shows {seen}")
    check_buttons(menu, enabled=("1", "2a", "3", "4", "End"), disabled=("2b",))
    for text in ("Put in the right verb form.", "(Verbal prefixes and suffixes.)",
                 "Answer the questions.", "Fill in the gaps according to the pictures.",
                 "Put in the missing words, prefixes and/or suffixes."):
        menu.get("label", text)
    check(s.above(s.x_window(L.MENU_TITLE)), "the main menu should be kept above other windows")
    check_centred(s, L.MENU_TITLE)
    # Docks match windows to the desktop entry by the class of WM_CLASS.
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(DESKTOP_ENTRY)
    wm_class = entry.get("Desktop Entry", "StartupWMClass", fallback=None)
    for title in (L.MENU_TITLE, L.BACKGROUND_TITLE):
        shown = run("xprop", "-id", s.x_window(title), "WM_CLASS")
        classes = re.findall(r'"([^"]*)"', shown)
        check(len(classes) == 2 and classes[1] == wm_class,
              f"window {title!r} has {shown.strip()}; the desktop entry says "
              f"StartupWMClass={wm_class}")
    background = run("xprop", "-id", s.x_window(L.BACKGROUND_TITLE), "_NET_WM_STATE")
    check("_NET_WM_STATE_MAXIMIZED_VERT" in background and "_NET_WM_STATE_ABOVE" not in background,
          f"the background should be maximised, in the normal layer: {background.strip()}")
    check_background_colour(s)
    return menu


def menu_help(s, menu):
    step("main menu: How to ... and About...")
    menu_command(s, menu, "Help", "How to ...")
    s.expect_message("How to ...", L.MENU_HOW_TO)
    if not ABOUT_BOX:
        return
    menu_command(s, menu, "Help", "About...", keys=("alt+h", "a"))
    about = s.window(L.ABOUT_TITLE)
    check(s.above(s.x_window(L.ABOUT_TITLE)), "the About box should be kept above other windows")
    check_centred(s, L.ABOUT_TITLE)
    s.click(about.get("push button", "More information"))
    text = s.expect_message("About Rivek!", re.compile(r"(?s).+"), by_key=True)
    paragraphs = text.split("\n\n")
    check(len(paragraphs) == 3 and all(p.startswith(" " * 5) and not p.startswith(" " * 6)
                                       for p in paragraphs),
          f"the information text should be three paragraphs, each after five blanks: {text!r}")
    # In the menu state only OK closes the box.
    s.click(about.get("push button", "OK"))
    s.gone(L.ABOUT_TITLE)
    only_windows(s, L.MENU_TITLE)


# ------------------------------------------------------------ the drill window


class Drill:
    """The verb drill window as the learner sees it."""

    def __init__(self, s, number):
        self.s = s
        self.title = L.exercise_title(number)
        self.win = s.window(self.title)

    def button(self, caption):
        return self.win.get("push button", caption)

    def box(self, name):
        return self.win.get("text", name)

    def label(self, pattern, what):
        return wait_until(lambda: self.win.find("label", pattern), what, describe=self.s.describe)

    def heading(self, text):
        self.label(text, f"the heading {text!r}")

    def transcript(self):
        return [line for line in self.box("Transcript").text.split("\n") if line]

    def picture(self):
        return self.win.get("image", re.compile(r".+"), showing=True).name

    def ready_for_answer(self):
        answer = self.box("Answer")
        wait_until(lambda: answer.focused and answer.text == "",
                   "an empty answer box with the focus", describe=self.s.describe)
        return answer

    def type_answer(self, text, by_mouse=False):
        """Types into the answer box and sends it with Enter (or Next)."""
        answer = self.box("Answer")
        wait_until(lambda: answer.focused, "the answer box to have the focus",
                   describe=self.s.describe)
        self.s.type(text)
        wait_until(lambda: answer.text == text, f"the answer box to show {text!r}",
                   describe=self.s.describe)
        if by_mouse:
            self.s.click(self.button("Next"))
        else:
            self.s.key("Return")

    def wrong(self, text, slip=None):
        """A wrong answer: the beep's message, with the line naming the slip
        under it if one is given, and the typed text stays."""
        self.type_answer(text)
        self.s.expect_message(self.title, L.WRONG if slip is None else f"{L.WRONG}\n{slip}")
        answer = self.box("Answer")
        wait_until(lambda: answer.focused and answer.text == text,
                   "the wrong answer to stay in the focused answer box", describe=self.s.describe)
        self.s.key("ctrl+a", "BackSpace")
        wait_until(lambda: answer.text == "", "the answer box to be emptied")

    def accepted(self, before, line):
        wait_until(lambda: self.transcript() == before + [line],
                   f"the transcript to end with {line!r}", describe=self.s.describe)

    def solution(self, expected):
        self.s.click(self.button("Solution"))
        self.s.expect_message(self.title, f"The correct solution is: {expected}")
        self.ready_for_answer()


PERSON_OF_HINT = {"...megy...": "first person singular", "...lép...": "second person singular",
                  "...száll...": "first person plural"}
HINT = re.compile(r"\.\.\.\w+\.\.\.")


def read_basic_item(d):
    hint = d.label(HINT, "the verb hint").name
    before, after = d.box("Before the gap").text, d.box("After the gap").text
    check(after.startswith(" "), f"the text after the gap should begin with a blank: {after!r}")
    key = (before, after[1:])
    check(key in L.BASIC, f"no basic item reads {before!r} ___ {after!r}")
    expected_hint, answer = L.BASIC[key]
    check(hint == expected_hint, f"{key}: hint {hint!r}, expected {expected_hint!r}")
    check(d.picture() == PERSON_OF_HINT[hint], f"{key}: picture {d.picture()!r} for {hint}")
    return key, answer


def frame_checks(s, d):
    """Char, How to, About and OnTop in the drill window."""
    step("Char shows and hides the key hint")
    hint = d.win.get("label", L.KEY_HINT, showing=False)
    check(not hint.showing, "the key hint should be hidden when the window opens")
    s.click(d.button("Char"))
    wait_until(lambda: hint.showing, "the key hint to show", describe=s.describe)
    s.key("alt+c")
    wait_until(lambda: not hint.showing, "the key hint to hide again", describe=s.describe)

    step("How to... in the drill window gives the focus back to the answer box")
    menu_command(s, d.win, "Help", "How to...")
    s.expect_message(d.title, L.DRILL_HOW_TO)
    wait_until(lambda: d.box("Answer").focused, "the answer box to have the focus again")

    if ABOUT_BOX:
        step("About from the drill window")
        menu_command(s, d.win, "Help", "About")
        about = s.window(L.ABOUT_TITLE)
        s.click(about.get("push button", "OK"))
        s.gone(L.ABOUT_TITLE)

    step("OnTop off and on again")
    check_on_top(s, d.title, d.win, True)
    menu_command(s, d.win, "Options", "OnTop")
    check_on_top(s, d.title, d.win, False)
    menu_command(s, d.win, "Options", "OnTop", keys=("alt+o", "t"))
    check_on_top(s, d.title, d.win, True)
    s.click(d.box("Answer"))


def exercise1_basic(s, menu):
    step("exercise 1 from the main menu")
    s.click(menu.get("push button", "1"))
    d = Drill(s, 1)
    only_windows(s, d.title)
    d.heading("1. Put in the right verb forms.")
    check_buttons(d.win, enabled=("Start", "2a", "3", "4", "Close", "Char", "Plus"),
                  disabled=("1", "2b", "Next", "Solution"))
    check_on_top(s, d.title, d.win, True)
    check_centred(s, d.title)

    step("exercise 1 basic, all 19 items")
    s.click(d.button("Start"))
    done, lines = [], []
    for n in range(len(L.BASIC)):
        d.ready_for_answer()
        key, answer = read_basic_item(d)
        check(key not in done, f"item {key} came twice in one run")
        if n == 0:
            d.solution(answer)
            check(read_basic_item(d)[0] == key, "Solution should not move on")
        elif n == 1:
            d.wrong(answer[0].upper() + answer[1:], L.CASE_SLIP)  # the letter case counts
        elif n == 2:
            frame_checks(s, d)
        typed = f"  {answer} " if n == 3 else answer  # outer blanks do not count
        d.type_answer(typed, by_mouse=(n == 4))
        line = f"{key[0]} {answer} {key[1]}"
        if n == len(L.BASIC) - 1:
            s.expect_message(d.title, L.DONE)
        d.accepted(lines, line)
        lines.append(line)
        done.append(key)
        log(f"  item {n + 1:2}: {line.strip()}")
    check(sorted(done) == sorted(L.BASIC), "the run should present every item once")

    step("the run is accomplished: Restart")
    check_buttons(d.win, enabled=("Restart", "Plus"), disabled=("Next", "Solution"))
    s.click(d.button("Restart"))
    d.ready_for_answer()
    check(d.transcript() == [], "Restart should empty the transcript")
    key, answer = read_basic_item(d)
    d.type_answer(answer)
    d.accepted([], f"{key[0]} {answer} {key[1]}")

    step("Close goes back to the main menu")
    s.click(d.button("Close"))
    menu = s.window(L.MENU_TITLE)
    only_windows(s, L.MENU_TITLE)
    return menu


def exercise2a_item(s, d, first):
    question = d.label(re.compile(r".+\?"), "a question").name
    check(question in L.QUESTIONS, f"no question {question!r} in exercise 2a")
    ending, yes, no = L.QUESTIONS[question]
    given, after = d.box("Before the gap").text, d.box("After the gap").text
    check(after == (ending if first else " " + ending),
          f"{question}: after the gap {after!r}, expected the ending {ending!r}")
    sign = d.picture()
    check((given, sign) in (("Igen,", "yes sign"), ("Nem,", "no sign")),
          f"{question}: {given!r} before the gap under the {sign}")
    right, other = (yes, no) if given == "Igen," else (no, yes)
    return question, given, right, other, ending


def exercise2a(s, d, first):
    """One item of exercise 2a: a wrong answer (the other sign's), then the right one."""
    s.click(d.button("Start"))
    d.ready_for_answer()
    check(d.win.find("push button", "Plus") is None, "Start should hide Plus in exercise 2a")
    question, given, right, other, ending = exercise2a_item(s, d, first)
    d.wrong(other)
    d.type_answer(right.replace(" ", "  "))  # doubled blanks are squeezed out
    d.accepted([], f"{given} {right} {ending}")
    log(f"  {question} -> {given} {right} {ending}")
    d.ready_for_answer()
    exercise2a_item(s, d, first=False)


def read_plus_item(d):
    """A Plus item: the frame gives the prefix, the hint the verb, the picture the person."""
    hint = d.label(HINT, "the verb hint").name
    before, after = d.box("Before the gap").text, d.box("After the gap").text
    check((before, after) in L.PLUS, f"no sentence frame reads {before!r} ___ {after!r}")
    prefix, verbs = L.PLUS[(before, after)]
    verb = hint.strip(".")
    check(verb in verbs, f"{before!r} ___ {after!r} cannot ask for {verb!r}")
    person = L.PERSONS.get(d.picture())
    check(person is not None, f"no person for the picture {d.picture()!r}")
    return before, after, verb, person, L.present(prefix, verb, person)


def plus_and_2a(s, menu):
    step("exercise 1 from the main menu by its access key, then Plus")
    s.key("alt+1")
    d = Drill(s, 1)
    only_windows(s, d.title)
    s.click(d.button("Plus"))
    wait_until(lambda: d.win.find("push button", "Plus") is None, "the Plus button to hide")
    check(d.win.find("label", re.compile(r"If you want to practise.*")) is None,
          "Plus should hide its hint")

    step("exercise 1 Plus: one wrong answer, then the right one")
    s.click(d.button("Start"))
    d.ready_for_answer()
    check(d.win.find("label", re.compile(r"\d+")) is None, "the count should be empty at first")
    lines = []
    for n in range(2):
        d.ready_for_answer()
        before, after, verb, person, expected = read_plus_item(d)
        if n == 0:
            d.wrong(expected[0].upper() + expected[1:], L.CASE_SLIP)
        d.type_answer(expected)
        line = f"{before} {expected} {after}"
        d.accepted(lines, line)
        lines.append(line)
        log(f"  {verb}, person {person}: {line.strip()}")
        # The count is empty on the first item and counts the draws from the second.
        d.label(str(n + 2), f"the count of the Plus run to read {n + 2}")

    step("the 2a button switches the window to exercise 2a")
    s.click(d.button("2a"))
    d.heading("2a. Answer the questions according to the sign.")
    check_buttons(d.win, enabled=("Start", "1"), disabled=("2a", "Next", "Solution"))
    check(d.picture() == "Picture", "after 2a the picture should be shown empty")
    check(d.transcript() == [], "switching exercises should empty the transcript")
    exercise2a(s, d, first=True)

    step("the 1 button switches the window back to exercise 1")
    s.click(d.button("1"))
    d.heading("1. Put in the right verb forms.")
    check_buttons(d.win, enabled=("Start", "2a"), disabled=("1", "Next", "Solution"))
    return d


def exercise2a_from_menu(s, menu):
    step("exercise 2a from the main menu")
    s.click(menu.get("push button", "2a"))
    d = Drill(s, "2a")
    only_windows(s, d.title)
    d.heading("2a. Answer the question according to the sign.")
    check_buttons(d.win, enabled=("Start", "1"), disabled=("2a", "Next", "Solution"))
    exercise2a(s, d, first=True)
    s.click(d.button("Close"))
    menu = s.window(L.MENU_TITLE)
    only_windows(s, L.MENU_TITLE)
    return menu


# ------------------------------------------------------------- story windows


class Story:
    """A gap-fill window as the learner sees it."""

    def __init__(self, s, number):
        self.s = s
        self.number = number
        self.title = L.exercise_title(number)
        self.win = s.window(self.title)

    def gap(self, index):
        return self.win.get("text", re.compile(f".+, {index + 1}(?: of \\d+)?"))

    def focused_gap(self, index):
        gap = self.gap(index)
        wait_until(lambda: gap.focused, f"gap {index} to have the focus", describe=self.s.describe)
        return gap

    def solve(self, index, typed, shows):
        """Types into the focused gap (after the base form) and sends it."""
        gap = self.focused_gap(index)
        if typed:
            self.s.type(typed)
        wait_until(lambda: gap.text == shows, f"gap {index} to show {shows!r}")
        self.s.key("Return")
        wait_until(lambda: gap.locked, f"gap {index} to be locked as solved",
                   describe=self.s.describe)

    def wrong(self, index, typed, shows):
        gap = self.focused_gap(index)
        self.s.type(typed)
        wait_until(lambda: gap.text == shows, f"gap {index} to show {shows!r}")
        self.s.key("Return")
        self.s.expect_message(self.title, L.WRONG)
        wait_until(lambda: gap.focused and not gap.locked and gap.text == shows,
                   f"gap {index} to keep the wrong answer and the focus", describe=self.s.describe)


def story_checks(s, st, own):
    others = {"3": "4", "4": "3"}
    check_buttons(st.win, enabled=("Start", "1", "2a", others[own], "Close", "Char"),
                  disabled=(own, "2b", "Next", "Solution"))
    check_on_top(s, st.title, st.win, True)


def fixed_texts(st):
    return [n.text for n in st.win.find_all("text")
            if not re.search(r", \d+(?: of \d+)?$", n.name)]


def exercise3(s):
    st = Story(s, 3)
    story_checks(s, st, "3")
    check_centred(s, st.title)
    st.win.get("label", re.compile(r"3\.  Put in the missing +words and suffixes\."))
    step("exercise 3: gap 0 right, gap 1 wrong")
    s.click(st.win.get("push button", "Start"))
    wait_until(lambda: ", de Péter inkább" in fixed_texts(st), "Start to write the subject's texts")
    st.solve(0, "kor", "Kilenckor")
    st.wrong(1, "x", "kilépx")
    s.click(st.win.get("push button", "Solution"))
    s.expect_message(st.title, "The correct solution is: kilép", hungarian=["kilép"])
    menu_command(s, st.win, "Help", "How to...")
    s.expect_message(st.title, L.STORY_HOW_TO)
    return st


def choose_subject(s, st, current, subject):
    s.click(st.win.get("combo box", current))
    s.click(wait_until(lambda: st.win.find("list item", subject), f"the entry {subject!r}",
                       describe=s.describe))
    wait_until(lambda: st.win.find("combo box", subject), f"the subject {subject!r} chosen")


def exercise4(s):
    st = Story(s, 4)
    story_checks(s, st, "4")
    check_centred(s, st.title)
    st.win.get("label", "4.  Put in the missing words, prefixes and/or suffixes.")
    step("exercise 4: gaps 0 and 1 right, gap 2 wrong")
    s.click(st.win.get("push button", "Start"))
    st.solve(0, "", "mérnök")  # already right for Nagy János
    st.solve(1, "ban", "egy budapesti gyárban")
    st.wrong(2, "ok", "dolgozok")

    step("exercise 4 for \"én\": the advice on -ik verbs, then the preferred form")
    choose_subject(s, st, "Nagy János", "én")
    s.click(st.win.get("push button", "Start"))
    wait_until(lambda: "(Én)" in fixed_texts(st), "Start to write the subject's texts")
    st.focused_gap(0)
    s.click(st.gap(2))
    st.focused_gap(2)
    s.key("Return")
    s.expect_message(st.title, 'In the case of the "-ik" verbs this is an acceptable form but '
                               'the suffix with "m" is preferable. Correct it.')
    s.key("BackSpace", "BackSpace")
    st.solve(2, "om", "dolgozom")
    st.focused_gap(3)
    return st


def navigate(s, win, caption, number):
    """A "Go to exercise:" button: the other window opens, this one closes."""
    old = win.title
    s.click(win.get("push button", caption))
    title = L.exercise_title(number)
    s.window(title)
    if title != old:
        s.gone(old)
    only_windows(s, title)
    log(f"  {old.strip()} -> {caption} -> {title.strip()}")


def between_windows(s, d):
    step("from each exercise window to each other one")
    navigate(s, d.win, "3", 3)           # 1 -> 3
    exercise3(s)
    navigate(s, Story(s, 3).win, "4", 4)  # 3 -> 4
    exercise4(s)
    navigate(s, Story(s, 4).win, "3", 3)  # 4 -> 3
    navigate(s, Story(s, 3).win, "1", 1)  # 3 -> 1
    d = Drill(s, 1)
    d.heading("1. Put in the right verb forms.")
    check_buttons(d.win, enabled=("2a",), disabled=("1",))
    navigate(s, d.win, "4", 4)            # 1 -> 4
    navigate(s, Story(s, 4).win, "2a", "2a")  # 4 -> 2a
    d = Drill(s, "2a")
    d.heading("2a. Answer the questions.")
    check_buttons(d.win, enabled=("1",), disabled=("2a",))
    navigate(s, d.win, "3", 3)            # 2a -> 3
    navigate(s, Story(s, 3).win, "2a", "2a")  # 3 -> 2a
    navigate(s, Drill(s, "2a").win, "4", 4)   # 2a -> 4
    navigate(s, Story(s, 4).win, "1", 1)  # 4 -> 1
    return Drill(s, 1)


def stories_from_menu(s, menu):
    for number, keys in ((3, None), (4, "alt+4")):
        step(f"exercise {number} from the main menu, and Close")
        if keys:
            s.key(keys)
        else:
            s.click(menu.get("push button", str(number)))
        st = Story(s, number)
        only_windows(s, st.title)
        s.click(st.win.get("push button", "Close"))
        menu = s.window(L.MENU_TITLE)
        only_windows(s, L.MENU_TITLE)
    return menu


def closed_by_window_manager(s):
    """The window manager's close: the About box refuses it, the main menu
    goes without coming back, and the program ends with its last window."""
    step("closing windows through the window manager")
    s.restart()
    menu = s.window(L.MENU_TITLE)
    s.gone(L.ABOUT_TITLE)
    menu_command(s, menu, "Help", "About...")
    about = s.window(L.ABOUT_TITLE)
    s.wm_close(L.ABOUT_TITLE)
    s.stays(L.ABOUT_TITLE)  # only OK closes it
    s.click(about.get("push button", "OK"))
    s.gone(L.ABOUT_TITLE)
    s.wm_close(L.MENU_TITLE)
    s.gone(L.MENU_TITLE)
    only_windows(s)
    s.wm_close(L.BACKGROUND_TITLE)
    code = s.exited()
    check(code == 0, f"the program ended with {code} when its last window closed")


def fast_keys(s):
    """Keys faster than the windows: two ways out pressed at once take the
    first, a key that reaches a window after it was left does nothing, a
    paste from a clipboard that nobody owns pastes nothing, and the title
    bar's close of an exercise goes back to the menu."""
    step("fast keys: two exercises at once, a wrong answer behind a way out, an empty paste")
    s.restart()
    s.window(L.MENU_TITLE)
    s.gone(L.ABOUT_TITLE)
    run("xdotool", "key", "--delay", "0", "alt+1", "alt+3")
    # Both keys reach the menu, unless the machine stalls between them long
    # enough for the new window to take the focus: then Alt+3 is that
    # window's own way to exercise 3. Either way one exercise window is left.
    first, third = L.exercise_title(1), L.exercise_title(3)
    wait_until(lambda: {first, third} & set(s.titles()), "an exercise window",
               describe=s.describe)
    s.gone(L.MENU_TITLE)
    s.stays(L.BACKGROUND_TITLE, seconds=1.0)  # time for a second key to land late
    shown = wait_until(lambda: [t for t in s.titles() if t in (first, third)],
                       "an exercise window", describe=s.describe)[0]
    only_windows(s, shown)
    if shown == third:
        log("the second key reached the new window; going to exercise 1 from there")
        s.key("alt+1")
    d = Drill(s, 1)
    only_windows(s, d.title)
    s.click(d.box("Transcript"))
    s.key("ctrl+v")  # nothing was ever copied in this X server
    s.click(d.button("Start"))
    s.type("nem")
    run("xdotool", "key", "--delay", "0", "alt+3", "Return")
    story = Story(s, 3)
    only_windows(s, story.title)
    s.no_message()
    s.click(story.win.get("push button", "Start"))
    story.focused_gap(0)
    s.type("x")
    run("xdotool", "key", "--delay", "0", "alt+4", "Return")
    story = Story(s, 4)
    only_windows(s, story.title)
    s.no_message()
    s.click(story.win.get("push button", "Start"))
    s.type("x")
    # The title bar's close is Close: the main menu comes back, and no
    # message about the half-typed gap.
    s.wm_close(story.title)
    s.window(L.MENU_TITLE)
    only_windows(s, L.MENU_TITLE)
    s.no_message()
    s.wm_close(L.MENU_TITLE)
    s.gone(L.MENU_TITLE)
    only_windows(s)
    check(s.proc.poll() is None, "the program should still run with its background window")
    # The accessibility bridge holds each key until the bus has answered for
    # it; ending the program before that would leave them behind.
    s.stays(L.BACKGROUND_TITLE, seconds=1.5)
    s.wm_close(L.BACKGROUND_TITLE)
    code = s.exited()
    check(code == 0, f"the program ended with {code} when its last window closed")


# ------------------------------------------------------------ the accent bar

BAR_LETTERS = "áéíóöőúü-ű"  # the key hint's spots, in their order
# A seed whose first item of exercise 1 has accents to click ("leszállunk").
ACCENTED_FIRST = 2


def bar_name(letter):
    return "insert hyphen" if letter == "-" else f"insert {letter.lower()}"


def bar_button(win, letter):
    return win.get("push button", bar_name(letter))


def bar_type(s, win, text):
    """Types text into the box with the focus: every letter of the key hint
    (and the hyphen) by clicking it there, with Shift for a capital, the rest
    with keys."""
    for ch in text:
        if ch.lower() not in BAR_LETTERS:
            s.type(ch)
        elif ch.isupper():
            button = bar_button(win, ch)
            run("xdotool", "keydown", "shift")
            try:
                s.click(button)
            finally:
                run("xdotool", "keyup", "shift")
        else:
            s.click(bar_button(win, ch))


def accented(text):
    return any(ch in BAR_LETTERS for ch in text.lower())


def accent_bar(s):
    """The key hint's letters clicked instead of typed: one item of
    exercise 1 and one gap of exercise 3, every accented letter from the bar."""
    step("the key hint's letters, clicked: an item of exercise 1")
    s.restart(seed=ACCENTED_FIRST)
    menu = s.window(L.MENU_TITLE)
    s.gone(L.ABOUT_TITLE)
    s.click(menu.get("push button", "1"))
    d = Drill(s, 1)
    s.click(d.button("Char"))
    hint = d.win.get("label", L.KEY_HINT)
    names = [n.name for n in hint.find_all("push button")]
    check(names == [bar_name(ch) for ch in BAR_LETTERS],
          f"the key hint should hold a button for each letter and the hyphen: {names}")
    s.click(d.button("Start"))
    d.ready_for_answer()
    key, answer = read_basic_item(d)
    check(accented(answer), f"seed {ACCENTED_FIRST} should draw an item with accents first, "
                            f"not {answer!r}")
    box = d.box("Answer")
    bar_type(s, d.win, "Ő-")
    wait_until(lambda: box.focused and box.text == "Ő-",
               "Shift+click and the hyphen to type Ő- into the focused answer box",
               describe=s.describe)
    s.key("BackSpace", "BackSpace")
    wait_until(lambda: box.text == "", "the answer box to be emptied")
    bar_type(s, d.win, answer)
    wait_until(lambda: box.focused and box.text == answer,
               f"the answer box to show {answer!r}", describe=s.describe)
    s.key("Return")
    d.accepted([], f"{key[0]} {answer} {key[1]}")
    log(f"  {answer!r}, its accents clicked")

    step("the key hint from the keyboard: one tab stop, arrows, Enter")
    def in_bar():
        return any(b.focused for b in hint.find_all("push button"))

    from audit import tab_until  # reads the tree: only on the accessibility bus
    tab_until(s, d.win, lambda _: in_bar(), "a letter of the key hint", back=True, limit=20)
    first = bar_button(d.win, "á")
    s.key("Home")
    wait_until(lambda: first.focused, "Home to move to the first letter", describe=s.describe)
    s.key("Right")
    second = bar_button(d.win, "é")
    wait_until(lambda: second.focused and not first.focused,
               "the right arrow to move to the second letter", describe=s.describe)
    s.key("Return")
    wait_until(lambda: box.focused and box.text == "é",
               "Enter to type é into the answer box and give it the focus back",
               describe=s.describe)
    s.key("BackSpace")
    wait_until(lambda: box.text == "", "the answer box to be emptied")
    step("the key hint for a screen reader: each letter a button with an action")
    from audit import audit  # reads the tree: only on the accessibility bus
    audit(s, d.win)
    action = bar_button(d.win, "ú").acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(names == ["Press", "Insert capital"], f"the actions of 'insert ú' are {names}")
    action.doAction(1)
    action.doAction(0)
    wait_until(lambda: box.focused and box.text == "Úú",
               "the screen reader's actions to type Úú", describe=s.describe)
    s.key("BackSpace", "BackSpace")

    step("the key hint's letters, clicked: a gap of exercise 3")
    navigate(s, d.win, "3", 3)
    st = Story(s, 3)
    s.click(st.win.get("push button", "Char"))
    s.click(st.win.get("push button", "Start"))
    st.focused_gap(0)
    s.click(st.gap(2))
    st.focused_gap(2)
    s.key("ctrl+a", "BackSpace")
    wait_until(lambda: st.gap(2).text == "", "gap 2 to be emptied")
    bar_type(s, st.win, "a lakásból")
    st.solve(2, "", "a lakásból")

    s.click(st.win.get("push button", "Close"))
    menu = s.window(L.MENU_TITLE)
    s.click(menu.get("push button", "End"))
    code = s.exited()
    check(code == 0, f"the program ended with {code}, expected 0")


# --------------------------------------------------------------------- the run


def learner(s, _rest):
    menu = start_up(s)
    menu_help(s, menu)
    menu = exercise1_basic(s, menu)
    d = plus_and_2a(s, menu)
    if STORIES:
        d = between_windows(s, d)
    step("Close goes back to the main menu")
    s.click(d.button("Close"))
    menu = s.window(L.MENU_TITLE)
    only_windows(s, L.MENU_TITLE)
    menu = exercise2a_from_menu(s, menu)
    if STORIES:
        menu = stories_from_menu(s, menu)
    step("2b stays shut, by mouse or by Alt+B")
    s.click(menu.get("push button", "2b"), enabled=False)
    s.key("alt+b")
    s.stays(L.MENU_TITLE)
    only_windows(s, L.MENU_TITLE)
    check_background_colour(s)

    step("End ends the program, even with the About box open")
    menu_command(s, menu, "Help", "About...")
    s.window(L.ABOUT_TITLE)
    s.click(menu.get("push button", "End"))
    code = s.exited()
    check(code == 0, f"the program ended with {code}, expected 0")
    closed_by_window_manager(s)
    fast_keys(s)
    accent_bar(s)


if __name__ == "__main__":
    sys.exit(desktop.main(learner, __doc__, timeout=480))
