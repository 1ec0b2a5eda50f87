#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""A blind learner with Orca plays exercises to the end, by keys alone and
without Solution: before each answer is typed, Orca must have said what a
sighted learner reads to answer it, and at the end the accomplished message.

  drills   exercise 1 (the person, the verb hint, the text round the gap),
           then 2a (the question, the sign, the text round the gap)
  plus     exercise 1's Plus run, read as exercise 1
  stories  exercises 3 and 4: each gap's name with its neighbours, and the
           base form it holds

Each right answer's finished sentence must be said before the next item.

Usage: orca_lessons.py PATH-TO-RIVEK drills|plus|stories
"""

import re
import sys

import desktop
import lesson as L
from desktop import Failure, log, wait_until
from keyboard import GAP_NAME, story_answers, type_into_gap
from learner import HINT, Drill, Story, check, read_basic_item, read_plus_item, step
from orca import PATIENCE, access_key, open_gap, said
from screenreader import speech_seconds, with_screen_reader

# The items of a Plus run, drawn at random from its frames.
PLUS_RUN = 50


def flat(text):
    return " ".join(text.split()).lower()


def heard_in_order(reader, mark, pieces, after=None):
    """Whether Orca has said, since mark, the pieces in that order (after the
    text after, where given, so that the last item's words do not count)."""
    text = flat(" ".join(u.text for u in reader.since(mark)))
    at = 0
    if after:
        at = text.find(flat(after))
        if at < 0:
            return False
        at += len(flat(after))
    for piece in pieces:
        at = text.find(flat(piece), at)
        if at < 0:
            return False
        at += len(flat(piece))
    return True


def expect_heard(reader, mark, pieces, what, after=None):
    pieces = [p for p in pieces if p.strip()]
    wait_until(lambda: heard_in_order(reader, mark, pieces, after), what, timeout=PATIENCE,
               describe=lambda: f"Orca said: {said(reader, mark)}; expected in order: {pieces}"
               + (f" after {after!r}" if after else ""))


def accomplished(s, reader, mark, title, right):
    """The last right answer is said, then the accomplished message, which is
    open; Return closes it."""
    expect_heard(reader, mark, ["Right:", right, L.DONE],
                 "the last right answer, then the accomplished message, to be said")
    box, shown_title, shown = s.message()
    check(shown_title == title and shown == L.DONE, f"message {shown_title!r} says {shown!r}")
    log(f"  Orca: {said(reader, mark)}")
    s.close_message(box, by_key=True)


def drill_run(s, reader, d, count, read_item):
    """Start, then count items answered right; read_item(d) gives what the
    window shows that Orca must say, in order: the person and the verb (or
    the question), said again only where they change, then the sentence;
    and the answer."""
    mark = reader.mark()
    access_key(s, reader, d.win, "alt+s")
    previous = None
    said_lead = None
    for n in range(count):
        d.ready_for_answer()
        lead, sentence, answer = read_item(d)
        pieces = sentence if lead == said_lead else lead + sentence
        said_lead = lead
        expect_heard(reader, mark, pieces, f"item {n + 1} to be said before it is answered",
                     after=previous)
        if n < 3:
            log(f"  item {n + 1}, Orca: {said(reader, mark)}")
        if 0 < n <= 3:
            log(f"  speech from Enter to item {n + 1}: {speech_seconds(reader.since(mark)):.1f} s")
        lines = d.transcript()
        mark = reader.mark()
        d.type_answer(answer)
        if n == count - 1:
            accomplished(s, reader, mark, d.title, answer)
        wait_until(lambda: len(d.transcript()) == len(lines) + 1,
                   f"answer {n + 1} in the transcript", timeout=PATIENCE, describe=s.describe)
        previous = d.transcript()[-1]
        if n < count - 1:
            # the finished sentence comes first, then the next item
            expect_heard(reader, mark, [previous], f"the finished sentence {previous!r}")
    log(f"  {count} items accomplished")


def seen_basic(d):
    hint = d.label(HINT, "the verb hint").name
    key, answer = read_basic_item(d)
    return [d.picture(), hint.strip(".")], [key[0], "gap", key[1]], answer


def seen_plus(d):
    hint = d.label(HINT, "the verb hint").name
    before, after, _verb, _person, answer = read_plus_item(d)
    return [d.picture(), hint.strip(".")], [before, "gap", after], answer


def seen_question(d):
    question = d.label(re.compile(r".+\?"), "a question").name
    check(question in L.QUESTIONS, f"no question {question!r} in exercise 2a")
    _ending, yes, no = L.QUESTIONS[question]
    sign = d.picture()
    given, after = d.box("Before the gap").text, d.box("After the gap").text
    check((given, sign) in (("Igen,", "yes sign"), ("Nem,", "no sign")),
          f"{question}: {given!r} before the gap under the {sign}")
    # The sign is not said: the "Igen," or "Nem," before the gap says it.
    return [question], [given, "gap", after], yes if given == "Igen," else no


def drills(s, reader):
    step("exercise 1 to the end: each item's person, verb and sentence said")
    access_key(s, reader, s.window(L.MENU_TITLE), "alt+1")
    d = Drill(s, 1)
    drill_run(s, reader, d, len(L.BASIC), seen_basic)
    step("exercise 2a to the end: each question, its sign and sentence said")
    mark = reader.mark()
    access_key(s, reader, d.win, "alt+2")
    d.heading("2a. Answer the questions according to the sign.")
    # The focus stays where it was: the window says what it now asks.
    expect_heard(reader, mark, ["2a. Answer the questions according to the sign."],
                 "what exercise 2a asks to be said")
    drill_run(s, reader, d, len(L.QUESTIONS), seen_question)


def plus(s, reader):
    step("exercise 1's Plus run to the end: each item's person, verb and sentence said")
    access_key(s, reader, s.window(L.MENU_TITLE), "alt+1")
    d = Drill(s, 1)
    mark = reader.mark()
    access_key(s, reader, d.win, "alt+p")
    wait_until(lambda: d.win.find("push button", "Plus") is None, "the Plus button to hide")
    expect_heard(reader, mark, [d.label(re.compile(r"1\. .+"), "the instruction").name],
                 "what the Plus run asks to be said")
    drill_run(s, reader, d, PLUS_RUN, seen_plus)


def story_run(s, reader, number, source):
    # The first gap can have the focus as the window opens, and Start leaves it there.
    reader.quiet()
    mark = reader.mark()
    access_key(s, reader, s.window(L.MENU_TITLE), f"alt+{number}")
    st = Story(s, number)
    answers = story_answers(source)
    access_key(s, reader, st.win, "alt+s")
    solved = set()
    while len(solved) < len(answers):
        gap = wait_until(lambda: open_gap(st), "an open gap with the focus",
                         timeout=PATIENCE, describe=s.describe)
        index = int(GAP_NAME.fullmatch(gap.name).group(1)) - 1
        check(index not in solved, f"gap {index + 1} has the focus again after it was solved")
        expect_heard(reader, mark, [gap.name, gap.text],
                     f"gap {index + 1} to be said with its neighbours and its base form")
        if len(solved) < 3:
            log(f"  gap {index + 1}, Orca: {said(reader, mark)}")
            if solved:
                log(f"  speech from Enter to gap {index + 1}: "
                    f"{speech_seconds(reader.since(mark)):.1f} s")
        answer = answers[index][1]
        type_into_gap(s, gap, answer, index)
        mark = reader.mark()
        s.key("Return")
        solved.add(index)
        if len(solved) == len(answers):
            accomplished(s, reader, mark, st.title, answer)
        else:
            # The solved phrase, then the gap the focus moves to.
            expect_heard(reader, mark, [f"Right: {answer}"], f"gap {index + 1}'s right answer")
        wait_until(lambda: gap.locked, f"gap {index + 1} to be locked",
                   timeout=PATIENCE, describe=s.describe)
    log(f"  exercise {number}: {len(solved)} gaps accomplished")
    access_key(s, reader, st.win, "alt+e")
    s.gone(st.title)


def stories(s, reader):
    step("exercise 3 to the end: each gap said with its neighbours and base form")
    story_run(s, reader, 3, "dayoutstory.cpp")
    step("exercise 4 to the end: each gap said with its neighbours and base form")
    story_run(s, reader, 4, "commutestory.cpp")


RUNS = {"drills": drills, "plus": plus, "stories": stories}


def lessons(s, rest):
    if len(rest) != 1 or rest[0] not in RUNS:
        raise Failure(f"name one run of {sorted(RUNS)}, not {rest}")

    def run(reader):
        s.window(L.MENU_TITLE)
        reader.quiet()
        RUNS[rest[0]](s, reader)

    with_screen_reader(s, run)


if __name__ == "__main__":
    sys.exit(desktop.main(lessons, __doc__, timeout=300))
