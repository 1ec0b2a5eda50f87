# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The accessibility audit: everything a screen reader and a keyboard reach
in one window, read through the accessibility tree.

A control is an object on screen that takes the focus or has an action.
Each needs a name and a role a screen reader can announce; an enabled one
needs an action; one that can be pressed must be reached by Tab. A picture
needs a name.
"""

import pyatspi

from desktop import Failure, log, wait_until

SILENT_ROLES = {"unknown", "filler", "invalid", "redundant object", ""}
PICTURE_ROLES = {"image", "icon"}
# Menus are reached by their access keys, a scroll bar through the keys of
# the box it scrolls, a list's entries by the arrow keys of their list:
# none of them is a Tab stop.
NOT_TAB_STOPS = {"menu bar", "menu", "menu item", "check menu item", "scroll bar", "list item"}
# Qt gives every focusable widget this action; it presses nothing.
FOCUS_ONLY = "SetFocus"


def actions(node):
    try:
        action = node.acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def key_of(node):
    """Tells the controls of one window apart across reads of the tree."""
    return node.role, node.name, node.extents()


class Walked:
    def __init__(self, role, title):
        self.role = role
        self.title = title
        self.objects = 0
        self.controls = 0
        self.focusable = 0
        self.pictures = 0
        self.tab_stops = 0
        self.problems = []

    def summary(self):
        return (f"{self.role} {self.title.strip()!r}: {self.objects} objects, {self.controls} controls "
                f"({self.focusable} focusable, {self.tab_stops} reached by Tab), "
                f"{self.pictures} pictures")


def focused(win):
    """The control with the focus: the innermost object that says so (a
    message box's button row says so too)."""
    found = None
    for node in win.walk():
        if node.showing and node.focused:
            found = node
    return found


def tab_until(s, win, reached, what, back=False, limit=80):
    """Presses Tab (or Shift+Tab) until the control with the focus is one
    that reached() accepts, and gives it. Each press waits for the focus to
    move, so that none goes past the control."""
    key = "shift+Tab" if back else "Tab"
    for _ in range(limit):
        now = focused(win)
        if now is not None and reached(now):
            return now
        before = key_of(now) if now is not None else None
        # Once the program has the key, the focus has moved if it moves.
        s.key_arrived(1, key)
        try:
            wait_until(lambda: (lambda n: n is not None and (reached(n) or key_of(n) != before))(
                focused(win)), f"{key} to move the focus", timeout=1.5)
        except Failure:
            pass  # the only stop: the focus stays where it is
    raise Failure(f"{key} does not reach {what} in {win.name!r}\n{s.describe()}")


def tab_cycle(s, win, limit=90):
    """Presses Tab until the focus comes back where it started; gives the
    controls it reached. Ends where it began."""
    start = wait_until(lambda: focused(win), f"a control of {win.name!r} to have the focus",
                       describe=s.describe)
    first = key_of(start)
    reached = {first}
    previous = first
    for _ in range(limit):
        s.key_arrived(1, "Tab")
        try:
            now = wait_until(lambda: (lambda n: n if n and key_of(n) != previous else None)(
                focused(win)), "Tab to move the focus", timeout=1.5)
        except Failure:
            now = focused(win)  # the only stop: the focus stays where it is
            if now is None or key_of(now) != first:
                raise
        previous = key_of(now)
        if previous == first:
            return reached
        reached.add(previous)
    raise Failure(f"Tab did not come back to {first} within {limit} presses in {win.name!r}")


def in_reached_group(node, reached):
    """A button of a group that is one Tab stop (the key hint's letters):
    Tab reaches the group's current button, the arrow keys the others."""
    parent = node.acc.parent
    if parent is None or not type(node)(parent).states() >= {"focusable"}:
        return False
    return any(key_of(sibling) in reached for sibling in type(node)(parent).children())


def audit(s, win, tab=True):
    """Audits one window or message box; fails with every problem found.
    Gives what it walked."""
    s.app.acc.clear_cache()
    walked = Walked(win.role, win.name)
    if not win.name:
        walked.problems.append(f"a window of role {win.role!r} has no name")
    if win.role in SILENT_ROLES:
        walked.problems.append(f"window {win.name!r} has the role {win.role!r}")
    pressable = []
    for node in win.walk():
        if not node.showing:
            continue
        walked.objects += 1
        role, name, states = node.role, node.name, node.states()
        if role == "frame":
            # The role of a window: a picture or a border inside one that a
            # screen reader cannot tell apart, and may well be clickable.
            walked.problems.append(f"frame {name!r} at {node.extents()} inside a window")
        if role in PICTURE_ROLES:
            walked.pictures += 1
            if not name:
                walked.problems.append(f"a picture without a name at {node.extents()}")
        acts = actions(node)
        if "focusable" not in states and not acts:
            continue
        walked.controls += 1
        what = f"{role} {name!r}"
        if "focusable" in states:
            walked.focusable += 1
        if not name:
            walked.problems.append(f"{what} at {node.extents()} has no name")
        if role in SILENT_ROLES:
            walked.problems.append(f"{what} has no role a screen reader announces")
        if "enabled" in states and not acts:
            walked.problems.append(f"{what} has no action")
        if "enabled" in states and role not in NOT_TAB_STOPS and any(a != FOCUS_ONLY for a in acts):
            pressable.append(node)
    if tab and not walked.problems:
        reached = tab_cycle(s, win)
        walked.tab_stops = len(reached)
        for node in pressable:
            if key_of(node) not in reached and not in_reached_group(node, reached):
                walked.problems.append(f"{node.role} {node.name!r} can be pressed but Tab "
                                       "does not reach it")
    log("  audit " + walked.summary())
    if walked.problems:
        raise Failure(f"accessibility audit of {win.name!r}:\n  " + "\n  ".join(walked.problems)
                      + "\n" + win.describe())
    return walked
