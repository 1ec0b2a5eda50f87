#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The program as its package installs it: started from the throw-away root
that tests/package/package.py installed it into, it comes up in the X server
with the About box and then the main menu, and End ends it.

Usage: installed.py ROOT/usr/bin/rivek
"""

import sys

import desktop
from learner import check, start_up, step


def installed(s, _rest):
    menu = start_up(s)
    step("End ends the installed program")
    s.click(menu.get("push button", "End"))
    code = s.exited()
    check(code == 0, f"the program ended with {code}, expected 0")


if __name__ == "__main__":
    sys.exit(desktop.main(installed, __doc__, timeout=90))
