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

The speech budget, in seconds of speech as espeak-ng says Orca's words at
Orca's default rate: from Enter on a right answer until the next item is
said whole, at most DRILL_ITEM_BUDGET (a story's gap: GAP_BUDGET) of it
beyond the words a sighted learner reads there (the right answer and the
next item); after an exercise's access key, its first word of content within
OPENING_BUDGET.

Usage: orca_lessons.py PATH-TO-RIVEK drills|plus|stories
"""

import re
import statistics
import sys
from types import SimpleNamespace

import desktop
import lesson as L
from desktop import Failure, log, wait_until
from keyboard import GAP_NAME, GAP_NUMBER, story_answers, type_into_gap
from learner import HINT, Drill, Story, check, read_basic_item, read_plus_item, step
from orca import PATIENCE, access_key, open_gap, said
from screenreader import ECHO, speech_seconds, with_screen_reader

# The items of a Plus run, drawn at random from its frames.
PLUS_RUN = 50
# Seconds of speech Orca may add to what the learner reads after a right
# answer, the pauses of its punctuation and, in a story, the gap's role and
# number. "notification" before the news, a gap's number before its text, or
# the count of gaps in every gap's name, is more.
DRILL_ITEM_BUDGET = 1.6
GAP_BUDGET = 2.0
# The goal for the whole of it, logged where it is passed.
ITEM_GOAL = 5.0
# Seconds of speech before the first word of an exercise after its access key.
OPENING_BUDGET = 3.0
# A letter's echo that comes after the Enter it was typed before.
LATE_ECHO = re.compile(r".")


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


def program_speech(utterances):
    """What Orca said for the program, the learner's own keys left out."""
    return [u for u in utterances
            if not (ECHO.fullmatch(u.text) or LATE_ECHO.fullmatch(u.text))]


def seconds_of(texts):
    return speech_seconds([SimpleNamespace(text=t.strip()) for t in texts if t.strip()])


def check_item_budget(reader, mark, content, what, budget):
    """The speech since mark, and how much of it is more than content, the
    words a sighted learner reads; logged, and the latter checked."""
    spoken = program_speech(reader.since(mark))
    total = speech_seconds(spoken)
    extra = total - seconds_of(content)
    over = f" (over the {ITEM_GOAL:.0f} s goal)" if total > ITEM_GOAL else ""
    log(f"  speech from Enter to {what}: {total:.1f} s, {extra:.1f} s of it beyond the "
        f"words read{over}")
    if over:
        log(f"    Orca: {' | '.join(u.text for u in spoken)}")
    check(extra <= budget,
          f"{extra:.1f} s of speech beyond the words read from Enter to {what}, more than "
          f"{budget} s: Orca said {[u.text for u in spoken]}; the words read: {content}")
    return total


def opening(s, reader, win, key, first_word, what):
    """The access key, then the first word of content within OPENING_BUDGET
    seconds of speech: the window's name may come before it, nothing long.
    first_word() gives that word once the window shows it; gives the mark
    before the key."""
    reader.quiet(timeout=PATIENCE)
    mark = reader.mark()
    access_key(s, reader, win, key)
    word = wait_until(first_word, f"{what} to be shown", timeout=PATIENCE,
                      describe=s.describe)

    def said_for_program():
        return " ".join(u.text for u in program_speech(reader.since(mark)))

    wait_until(lambda: word.lower() in said_for_program().lower(), f"{what} to be said",
               timeout=PATIENCE,
               describe=lambda: f"Orca said: {said(reader, mark)}; expected {word!r}")
    text = said_for_program()
    before = text[:text.lower().find(word.lower())]
    seconds = seconds_of([before])
    log(f"  {key}: {seconds:.1f} s of speech before {word!r} ({before.strip()!r})")
    check(seconds <= OPENING_BUDGET,
          f"{key}: {seconds:.1f} s of speech before {what} {word!r}, more than "
          f"{OPENING_BUDGET} s: {before.strip()!r}")
    return mark


def first_story_word(gap_name):
    """The story's first word in a gap's name: not the gap's mark, not "…"."""
    word = re.search(r"[^\W\d_][\w-]*", gap_name.replace("[gap]", ""))
    return word.group(0) if word else None


def accomplished(s, reader, mark, title, right):
    """The last right answer is said, then the accomplished message, which is
    open; Return closes it."""
    expect_heard(reader, mark, ["Right:", right, L.DONE],
                 "the last right answer, then the accomplished message, to be said")
    box, shown_title, shown = s.message()
    check(shown_title == title and shown == L.DONE, f"message {shown_title!r} says {shown!r}")
    log(f"  Orca: {said(reader, mark)}")
    s.close_message(box, by_key=True)


def drill_run(s, reader, d, count, read_item, cycle=False):
    """Start, then count items answered right; read_item(d) gives what the
    window shows that Orca must say, in order: the person and the verb (or
    the question), said again only where they change, then the sentence;
    and the answer. With cycle, the second item is first answered wrong,
    then shown by Solution."""
    mark = reader.mark()
    access_key(s, reader, d.win, "alt+s")
    previous = None
    said_lead = None
    cycle_mark = None
    for n in range(count):
        d.ready_for_answer()
        lead, sentence, answer = read_item(d)
        pieces = sentence if lead == said_lead else lead + sentence
        said_lead = lead
        expect_heard(reader, mark, pieces, f"item {n + 1} to be said before it is answered",
                     after=previous)
        if n < 3:
            log(f"  item {n + 1}, Orca: {said(reader, mark)}")
        if n > 0:
            check_item_budget(reader, mark, [f"Right: {previous}"] + pieces, f"item {n + 1}",
                              DRILL_ITEM_BUDGET)
        if cycle_mark is not None:
            log(f"  one wrong answer, Solution, the right answer, to item {n + 1}: "
                f"{speech_seconds(program_speech(reader.since(cycle_mark))):.1f} s of speech; "
                f"keys: x Return, Return, Ctrl+A BackSpace, Alt+U, Return, the answer, Return")
            log(f"  Orca: {said(reader, cycle_mark)}")
            cycle_mark = None
        if cycle and n == 1:
            cycle_mark = wrong_then_solution(s, reader, d, answer)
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


def wrong_then_solution(s, reader, d, answer):
    """A wrong answer and its message, then Solution and its message, each
    closed by Enter, as a learner who is stuck goes, the wrong text cleared
    between; gives the mark before."""
    mark = reader.mark()
    d.type_answer("x")
    box, _title, shown = s.message()
    check(shown.startswith(L.WRONG), f"a wrong answer's message says {shown!r}")
    # Closed once it is heard, as a learner does.
    expect_heard(reader, mark, [L.WRONG], "the wrong answer's message")
    reader.quiet(timeout=PATIENCE)
    s.close_message(box, by_key=True)
    answer_box = d.box("Answer")
    wait_until(lambda: answer_box.focused and answer_box.text == "x",
               "the wrong answer to stay in the focused answer box", describe=s.describe)
    reader.quiet(timeout=PATIENCE)
    s.key("ctrl+a", "BackSpace")
    wait_until(lambda: answer_box.text == "", "the answer box to be emptied")
    access_key(s, reader, d.win, "alt+u")
    box, _title, shown = s.message()
    check(shown == f"The correct solution is: {answer}", f"Solution says {shown!r}")
    expect_heard(reader, mark, [L.WRONG, shown], "the solution")
    reader.quiet(timeout=PATIENCE)
    s.close_message(box, by_key=True)
    d.ready_for_answer()
    # What Orca says of the window the box leaves belongs to the cycle.
    reader.quiet(timeout=PATIENCE)
    return mark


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
    # The sign is not said: the "Igen," or "Nem," before the gap says it; nor
    # the question's words in brackets after the gap.
    check(after.strip("(). ").lower() in question.lower(),
          f"{question}: {after!r} after the gap is not the question's")
    return [question], [given, "gap"], yes if given == "Igen," else no


def drills(s, reader):
    step("exercise 1 to the end: each item's person, verb and sentence said")
    opening(s, reader, s.window(L.MENU_TITLE), "alt+1", lambda: "Start", "the Start button")
    d = Drill(s, 1)
    drill_run(s, reader, d, len(L.BASIC), seen_basic, cycle=True)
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
    # The first gap has the focus as the window opens, and Start leaves it there.
    st = None

    def first_word():
        nonlocal st
        st = st or Story(s, number)
        gap = open_gap(st)
        return gap and first_story_word(gap.name)

    mark = opening(s, reader, s.window(L.MENU_TITLE), f"alt+{number}", first_word,
                   "the story's first word")
    answers = story_answers(source)
    access_key(s, reader, st.win, "alt+s")
    solved = set()
    totals = []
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
            # Its name says the right answer, then the text round it, then its number.
            read = GAP_NUMBER.sub("", gap.name)
            totals.append(check_item_budget(reader, mark, [read, gap.text], f"gap {index + 1}",
                                            GAP_BUDGET))
        answer = answers[index][1]
        type_into_gap(s, gap, answer, index)
        mark = reader.mark()
        s.key("Return")
        solved.add(index)
        if len(solved) == len(answers):
            accomplished(s, reader, mark, st.title, answer)
        else:
            # The solved phrase, then the gap the focus moves to; where that
            # gap's name reads the phrase, "Right:" stands before the name.
            # A name reads no stop before its first word.
            expect_heard(reader, mark, ["Right:", answer.lstrip(". ")],
                         f"gap {index + 1}'s right answer")
        wait_until(lambda: gap.locked, f"gap {index + 1} to be locked",
                   timeout=PATIENCE, describe=s.describe)
    log(f"  exercise {number}: {len(solved)} gaps accomplished; speech from Enter to the next "
        f"gap: median {statistics.median(totals):.2f} s, {min(totals):.1f} to "
        f"{max(totals):.1f} s")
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
