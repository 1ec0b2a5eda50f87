#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The built program on a Wayland compositor of its own (weston, headless),
with no X server: the main menu comes up as Wayland windows that carry the
desktop entry's app id, exercise 1 opens from it, OnTop still ticks and
unticks without a word from Qt, Close and End work and the program ends
cleanly.

The windows are read through the accessibility tree; what the program asks
of the compositor (window titles, app id) is read from weston's protocol
log. Weston gives clients no way to inject input, so where the X11 run
presses a key or clicks, this one calls the control's accessibility action
("Press"), which runs the same code as the click; OnTop is chosen that way
with its menu shut (a Wayland menu opens only on a real input event).

Usage: wayland.py PATH-TO-RIVEK
"""

import configparser
import os
import re
import sys

import desktop
import lesson as L
from desktop import Failure, log, wait_until

DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                             "packaging", "org.example.rivek.desktop")


def check(condition, what):
    if not condition:
        raise Failure(what)


def press(s, node, showing=True):
    """Runs a control's "Press" action, as a click on it does (a menu item:
    as choosing it from its menu does, with the menu shut)."""
    wait_until(lambda: node.enabled and (node.showing or not showing),
               f"{node.role} {node.name!r} to be enabled", describe=s.describe)
    action = node.acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{node.role} {node.name!r} offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def toplevels(workdir):
    """Title and app id of every xdg_toplevel the program set up, from the
    compositor's protocol log: {object id: {"title": ..., "app_id": ...}}."""
    found = {}
    with open(os.path.join(workdir, "weston.log"), errors="replace") as f:
        for line in f:
            m = re.search(r'\brq xdg_toplevel@(\d+)\.set_(title|app_id)\("(.*)"\)\s*$', line)
            if m:
                found.setdefault(m.group(1), {})[m.group(2)] = m.group(3)
    return found


def compositor_window(s, title):
    """The app id of the Wayland window with this title, once weston has it."""
    def look():
        for window in toplevels(s.workdir).values():
            if window.get("title") == title and "app_id" in window:
                return window["app_id"]
        return None
    return wait_until(look, f"weston to get a window titled {title!r}")


def program_output(s):
    return s.output()


def wayland(s, _rest):
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(DESKTOP_ENTRY)
    check(entry.has_section("Desktop Entry"), f"no desktop entry at {DESKTOP_ENTRY}")
    app_id = os.path.basename(DESKTOP_ENTRY)[:-len(".desktop")]

    log("-- the main menu comes up as Wayland windows of the desktop entry")
    menu = s.window(L.MENU_TITLE)
    s.window(L.BACKGROUND_TITLE)
    s.gone(L.ABOUT_TITLE)
    for title in (L.MENU_TITLE, L.BACKGROUND_TITLE, L.ABOUT_TITLE):
        got = compositor_window(s, title)
        check(got == app_id, f"window {title!r} has app id {got!r}, the desktop entry is {app_id!r}")
    for caption in ("1", "2a", "3", "4", "End"):
        check(menu.get("push button", caption).enabled, f"{caption} should be enabled")
    check(not menu.get("push button", "2b").enabled, "2b should be disabled")

    log("-- exercise 1 from the menu")
    press(s, menu.get("push button", "1"))
    title = L.exercise_title(1)
    drill = s.window(title)
    s.gone(L.MENU_TITLE)
    check(compositor_window(s, title) == app_id, f"window {title!r} lacks the app id {app_id!r}")
    drill.get("push button", "Start")

    log("-- OnTop ticks and unticks; Wayland keeps no window above, and nobody complains")
    item = drill.get("menu item", "OnTop", showing=False)
    check(item.checked, "OnTop should be ticked when the window opens")
    for expected in (False, True):
        press(s, item, showing=False)
        wait_until(lambda: item.checked == expected,
                   f"OnTop to be {'ticked' if expected else 'unticked'}", describe=s.describe)
        check(drill.showing, f"window {title!r} went away on OnTop")
    output = program_output(s)
    check(not output, f"the program printed:\n{output}")

    log("-- Close goes back to the menu, End ends the program")
    press(s, drill.get("push button", "Close"))
    menu = s.window(L.MENU_TITLE)
    press(s, menu.get("push button", "End"))
    code = s.exited()
    check(code == 0, f"the program ended with {code}, expected 0")
    output = program_output(s)
    check(not output, f"the program printed:\n{output}")


if __name__ == "__main__":
    sys.exit(desktop.main(wayland, __doc__, timeout=120, platform="wayland"))
