#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""A blind learner with Orca, by keys alone: what Orca speaks, read from its
debug log, is what the learner hears. Exercise 1 from Start through a right
and a wrong answer (the person of the item is said; the finished sentence and
the next item are said; the wrong answer's message is read), and a story gap
of exercise 3 read whole, its last letter included, as Hungarian text.

Usage: orca.py PATH-TO-RIVEK
"""

import re
import sys

import desktop
import lesson as L
from desktop import Failure, log
from learner import Drill, step
from screenreader import with_screen_reader

PERSON = re.compile(r"(first|second|third) person (singular|plural)", re.IGNORECASE)


def said(reader, mark):
    """What Orca has said since mark, for the log and for failures."""
    return " | ".join(u.text for u in reader.since(mark))


def hear(reader, pattern, mark, what):
    return reader.hear(re.compile(pattern, re.DOTALL | re.IGNORECASE), mark, what)


def exercise1(s, reader):
    step("exercise 1: opened from the main menu with its access key")
    s.window(L.MENU_TITLE)
    reader.quiet()
    mark = reader.mark()
    s.key("alt+1")
    d = Drill(s, 1)
    hear(reader, r".*8\. lecke: 1\..*", mark, "the window's title")
    reader.quiet()
    log(f"  Orca: {said(reader, mark)}")

    step("Start: the answer box is read with the item, its person included")
    mark = reader.mark()
    s.key("alt+s")
    d.ready_for_answer()
    hear(reader, rf".*{PERSON.pattern}.*", mark, "the person of the item")
    reader.quiet()
    log(f"  Orca: {said(reader, mark)}")

    step("a right answer: the finished sentence and the next item are said")
    before, after = d.box("Before the gap").text, d.box("After the gap").text
    hint, answer = L.BASIC[(before, after[1:])]
    line = f"{before} {answer}{after}"  # as the transcript shows it
    sentence = line.strip()
    lines = d.transcript()
    mark = reader.mark()
    d.type_answer(answer)
    d.accepted(lines, line)
    hear(reader, rf".*{re.escape(sentence)}.*", mark, "the finished sentence")
    hear(reader, rf".*{PERSON.pattern}.*", mark, "the next item's person")
    reader.quiet()
    log(f"  Orca: {said(reader, mark)}")

    step("a wrong answer: the message is read, then the box again")
    mark = reader.mark()
    d.type_answer("xyz")
    hear(reader, rf".*{re.escape(L.WRONG)}.*", mark, "the wrong-answer message")
    reader.quiet()
    s.key("Return")
    hear(reader, r".*Answer.*", mark, "the answer box again")
    reader.quiet()
    log(f"  Orca: {said(reader, mark)}")
    s.key("alt+e")
    s.window(L.MENU_TITLE)
    reader.quiet()


def exercise3(s, reader):
    step("exercise 3: its first gap read whole, in the Hungarian voice")
    mark = reader.mark()
    s.key("alt+3")
    s.window(L.exercise_title(3))
    first = hear(reader, r"Kilenc\.?", mark, "the first gap's text with its last letter")
    reader.quiet()
    log(f"  Orca: {said(reader, mark)}")
    for u in reader.since(mark):
        if re.fullmatch(r"Kilen\.?", u.text):
            raise Failure(f"a gap was read without its last letter: {said(reader, mark)}")
    languages = reader.languages_of(first.text.rstrip("."))
    if "hu" not in languages:
        raise Failure(f"Orca asked for no Hungarian voice for {first.text!r}: {languages}")

    step("Tab: the next gap, also whole")
    mark = reader.mark()
    s.key("Tab")
    hear(reader, r"kilép\.?", mark, "the second gap's text with its last letter")
    reader.quiet()
    log(f"  Orca: {said(reader, mark)}")
    s.key("alt+e")
    s.window(L.MENU_TITLE)


def screen_reader(s, _rest):
    def run(reader):
        exercise1(s, reader)
        exercise3(s, reader)

    with_screen_reader(s, run)


if __name__ == "__main__":
    sys.exit(desktop.main(screen_reader, __doc__, timeout=300))
