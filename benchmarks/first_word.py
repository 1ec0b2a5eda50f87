#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""How long a learner with a screen reader waits for the first word of an
exercise window: Orca runs on the private desktop of the end-to-end tests,
the exercise is opened from the main menu with its access key, and the time
from the key to the first thing Orca speaks (not counting the echo of the
key) is read from Orca's log. Each
exercise is opened RUNS times and left again with Close; the table gives the
median, the slowest and what the first words were.

Not a test: figures depend on the machine and on what else runs on it.
Usage: /usr/bin/python3 benchmarks/first_word.py [--runs N] PATH-TO-RIVEK
"""

import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import desktop  # noqa: E402
import lesson as L  # noqa: E402
from desktop import log  # noqa: E402
from screenreader import KEY_ECHO, with_screen_reader  # noqa: E402

EXERCISES = (("1", "alt+1"), ("3", "alt+3"), ("4", "alt+4"))


def first_words(s, rest):
    runs = int(rest[0]) if rest else 5
    results = {}

    def measure(reader):
        s.window(L.MENU_TITLE)
        reader.quiet(1.5)
        for number, key in EXERCISES:
            for _ in range(runs):
                mark = reader.mark()
                pressed = time.time()
                s.key(key)
                # The echo of the key itself is no word of the window.
                first = reader.hear(re.compile(rf"(?!(?:{KEY_ECHO.pattern})$).+", re.IGNORECASE),
                                    mark, f"Orca to speak in exercise {number}")
                s.window(L.exercise_title(number))
                reader.quiet(1.5)
                said = reader.since(mark)
                results.setdefault(number, []).append((first.at - pressed, said[:3]))
                s.key("alt+e")
                s.window(L.MENU_TITLE)
                reader.quiet(1.5)

    with_screen_reader(s, measure)
    print(f"\nKey to Orca's first word, {runs} openings each (s):\n")
    print("| exercise | median | slowest | first words (last opening) |")
    print("|---|---:|---:|---|")
    for number, rows in results.items():
        times = [t for t, _ in rows]
        words = " / ".join(u.text for u in rows[-1][1])
        print(f"| {number} | {statistics.median(times):.2f} | {max(times):.2f} | {words} |")
    for number, rows in results.items():
        log(f"exercise {number}: " + ", ".join(f"{t:.2f}" for t, _ in rows))


if __name__ == "__main__":
    sys.exit(desktop.main(first_words, __doc__, timeout=900))
