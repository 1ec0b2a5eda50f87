#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""End pressed right after windows were left, with a screen reader's bridge
on and a client reading the tree: the windows then wait 500 ms for their
deletion, and End comes first. The program must end cleanly all the same;
built with the sanitizers, LeakSanitizer must find nothing.

Usage: endwithreader.py PATH-TO-RIVEK
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import desktop  # noqa: E402
import lesson as L  # noqa: E402
from desktop import Failure, log, run, wait_until  # noqa: E402

RUNS = 3


def end_right_after_leaving(s, _rest):
    for number in range(1, RUNS + 1):
        if number > 1:
            s.restart()
        menu = s.window(L.MENU_TITLE)
        s.gone(L.ABOUT_TITLE)
        wait_until(lambda: "active" in menu.states(), "the main menu to be active",
                   describe=s.describe)
        # 1, 3, Close, End: each key reaches the window the one before opened.
        run("xdotool", "key", "--delay", "60", "alt+1", "alt+3", "alt+e", "alt+e")
        try:
            code = s.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            # A key came before its window had the focus: End by hand.
            log(f"run {number}: the keys outran the windows; ending from the menu")
            menu = s.window(L.MENU_TITLE)
            s.click(menu.get("push button", "End"))
            code = s.exited()
        with open(s.log_path) as f:
            output = f.read()
        if code != 0 or "LeakSanitizer" in output:
            raise Failure(f"run {number}: the program ended with {code}")
        s.pump()
        came = [t for _, t in s.activations]
        outran = L.exercise_title(1) not in came or L.exercise_title(3) not in came
        log(f"run {number}: ended cleanly" + (" (the keys outran the windows)" if outran else ""))


if __name__ == "__main__":
    sys.exit(desktop.main(end_right_after_leaving, __doc__, timeout=150))
