#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""A blind learner with Orca, by keys alone: what Orca speaks, read from its
debug log, is what the learner hears. Exercise 1 from Start through a right
and a wrong answer (the person of the item is said; the finished sentence and
the next item are said; the wrong answer's message is read with the line
naming its slip); exercise 3's gaps read whole, their last letters included,
as Hungarian text, its subject box and a step of its picture strip; exercise 4
filled up to the gap that needs a hyphen, which comes from the key hint by F6,
then the key hint reached by Tab from a solved gap: its one focused object is
a letter, whose Enter types nothing and says so. In an answer box and in a
gap's story text, Ctrl+Left and Ctrl+Right say the words the caret passes,
and Say All reads the text sentence by sentence (Orca 43 has no key of its own
to move by sentence; Say All is its command that reads by sentence).

The Hungarian voice is what Orca asks of its speech server for a text whose
attributes say "language:hu", as its log shows; Orca 43 logs the request and
speaks on in its default voice.

Usage: orca.py PATH-TO-RIVEK
"""

import contextlib
import re
import sys

import desktop
import lesson as L
from audit import focused, key_of
from desktop import Failure, log, run, wait_until
from keyboard import GAP_NAME, story_answers, type_into_gap
from learner import Drill, Story, step
from screenreader import with_screen_reader

PERSON = re.compile(r"(first|second|third) person (singular|plural)", re.IGNORECASE)


def said(reader, mark):
    """What Orca has said since mark, for the log and for failures."""
    return " | ".join(u.text for u in reader.since(mark))


# What Orca says and what the program does are waited for long enough for a
# key the accessibility bridge holds while a loaded Orca is slow to answer
# for it (Qt's "keyEventError NoReply"): well past D-Bus's 25 s.
PATIENCE = 60


def hear(reader, pattern, mark, what, timeout=PATIENCE):
    return reader.hear(re.compile(pattern, re.DOTALL | re.IGNORECASE), mark, what, timeout)


def access_key(s, reader, win, key):
    """An access key sent once its window is active and Orca has handled the
    events it was given: before the window is active (a message box just
    closed on a busy machine) the key goes nowhere, and what Orca says next
    is then of this key."""
    wait_until(lambda: "active" in win.states(), f"{win.name!r} to be active",
               timeout=PATIENCE, describe=s.describe)
    reader.catch_up(timeout=PATIENCE)
    s.key(key)


def follow_focus(s, reader, win):
    """Waits until Orca holds the focus to be where the window says it is,
    and has handled all it was given meanwhile."""
    control = wait_until(lambda: focused(win), f"a control of {win.name!r} with the focus",
                         timeout=PATIENCE, describe=s.describe)
    reader.follow_focus(control.role, control.name, timeout=PATIENCE)
    return control


def press(s, reader, keys, heard, what):
    """Presses the keys and waits for Orca to say something that matches
    heard, then to have handled all it was given; logs what it said and
    gives the mark."""
    mark = reader.mark()
    s.key(*keys)
    hear(reader, heard, mark, what)
    reader.catch_up(timeout=PATIENCE)
    log(f"  Orca: {said(reader, mark)}")
    return mark


def tab_until_heard(s, reader, win, heard, what, limit=60):
    """Tab until Orca says what it reads of the control sought; each Tab
    waits for the focus to move and for Orca to have taken it there."""
    expression = re.compile(heard, re.DOTALL | re.IGNORECASE)
    def moved(before):
        now = focused(win)
        return now if now is not None and key_of(now) != before else None

    for _ in range(limit):
        before = focused(win)
        before = key_of(before) if before is not None else None
        mark = reader.mark()
        s.key("Tab")
        now = wait_until(lambda: moved(before), "Tab to move the focus", timeout=PATIENCE,
                         describe=s.describe)
        reader.follow_focus(now.role, now.name, timeout=PATIENCE)
        if reader.spoken(expression, mark):
            log(f"  Orca: {said(reader, mark)}")
            return mark
    raise Failure(f"Tab does not reach {what}")


@contextlib.contextmanager
def control_held():
    """Control held down as a learner holds it over several arrow keys: Orca
    tells a move by word from one by letter by the keys it has seen, and a
    Control let go before the caret moved would make it a letter."""
    run("xdotool", "keydown", "Control_L")
    try:
        yield
    finally:
        run("xdotool", "keyup", "Control_L")


def caret_at(s, reader, box, offset, keys):
    """Presses the keys and waits for the caret of the box to stand at the
    offset, and for Orca to have handled what it was given."""
    s.key(*keys)
    wait_until(lambda: box.acc.queryText().caretOffset == offset,
               f"the caret at {offset} after {' '.join(keys)}", timeout=PATIENCE,
               describe=lambda: f"the caret at {box.acc.queryText().caretOffset}")
    reader.catch_up(timeout=PATIENCE)


def words_and_sentences(s, reader, box, words, sentences):
    """In the focused text box, whose last words are words: Ctrl+Left from
    the end says each word it comes to, Ctrl+Right the word it passes again;
    Say All from the start says each of the sentences. The caret ends at the
    end."""
    text = box.text
    caret_at(s, reader, box, len(text), ["End"])
    with control_held():
        for word in reversed(words):
            press(s, reader, ["Left"], rf"\s*{re.escape(word)}\s*", f"the word {word!r}")
        press(s, reader, ["Right"], rf"\s*{re.escape(words[0])}\s*",
              f"the word {words[0]!r} again")
    caret_at(s, reader, box, 0, ["Home"])
    mark = reader.mark()
    s.key("KP_Add")
    for sentence in sentences:
        hear(reader, rf"\s*{re.escape(sentence)}\s*", mark, f"the sentence {sentence!r}")
    # Say All moves the caret along as it speaks, past its last word as it
    # ends (the speech server does not always report the last word's mark);
    # a key before then would be undone by that move.
    wait_until(lambda: box.acc.queryText().caretOffset == len(text.rstrip()),
               "Say All to move the caret past its last word", timeout=PATIENCE,
               describe=lambda: f"the caret at {box.acc.queryText().caretOffset}")
    reader.catch_up(timeout=PATIENCE)
    log(f"  Orca: {said(reader, mark)}")
    caret_at(s, reader, box, len(text), ["End"])  # the learner types on from the end


def exercise1(s, reader):
    step("exercise 1: opened from the main menu with its access key")
    follow_focus(s, reader, s.window(L.MENU_TITLE))
    # Named short: the caption is said at every turn.
    press(s, reader, ["alt+1"], r"Exercise 1 frame\.?", "the window's short name")
    d = Drill(s, 1)

    step("Start: the answer box is read with the item, its person included")
    press(s, reader, ["alt+s"], rf".*{PERSON.pattern}.*", "the person of the item")
    d.ready_for_answer()

    step("a right answer: the finished sentence and the next item are said")
    before, after = d.box("Before the gap").text, d.box("After the gap").text
    answer = L.BASIC[(before, after[1:])][1]
    line = f"{before} {answer}{after}"  # as the transcript shows it
    lines = d.transcript()
    mark = reader.mark()
    d.type_answer(answer)
    d.accepted(lines, line)
    # The person is said again only where it changes; the gap's sentence always.
    hear(reader, rf".*{re.escape(line.strip())}.*\bgap\b.*", mark,
         "the finished sentence, then the next item")
    reader.catch_up(timeout=PATIENCE)
    log(f"  Orca: {said(reader, mark)}")

    step("a wrong answer: the message is read with its slip's line, then the box again")
    before, after = d.box("Before the gap").text, d.box("After the gap").text
    mark = reader.mark()
    d.type_answer(L.BASIC[(before, after[1:])][1].capitalize())
    hear(reader, rf".*{re.escape(L.WRONG)}.*{re.escape(L.CASE_SLIP)}.*", mark,
         "the wrong-answer message and the line naming the slip")
    reader.catch_up(timeout=PATIENCE)
    log(f"  Orca: {said(reader, mark)}")
    press(s, reader, ["Return"], r".*Answer.*", "the answer box again")

    step("the answer box read by word and by sentence")
    s.key("ctrl+a", "BackSpace")
    sentences = "kati megy haza. Ott van"
    s.type(sentences)
    wait_until(lambda: d.box("Answer").text == sentences, "the answer box to show the sentences",
               describe=s.describe)
    words_and_sentences(s, reader, d.box("Answer"), ["Ott", "van"],
                        ["kati megy haza.", "Ott van"])
    s.key("ctrl+a", "BackSpace")
    access_key(s, reader, d.win, "alt+e")
    follow_focus(s, reader, s.window(L.MENU_TITLE))


def exercise3(s, reader):
    step("exercise 3: its first gap read whole, in the Hungarian voice")
    mark = press(s, reader, ["alt+3"], r"Kilenc\.?", "the first gap's text with its last letter")
    st = Story(s, 3)
    for u in reader.since(mark):
        if re.fullmatch(r"Kilen\.?", u.text):
            raise Failure(f"a gap was read without its last letter: {said(reader, mark)}")
    languages = reader.languages_of("Kilenc")
    if "hu" not in languages:
        raise Failure(f"Orca asked for no Hungarian voice for 'Kilenc': {languages}")

    step("Tab: the next gap, also whole")
    press(s, reader, ["Tab"], r"kilép\.?", "the second gap's text with its last letter")

    step("the subject box: its subject is said once, and the one the arrow keys choose")
    mark = tab_until_heard(s, reader, st.win, r".*Ki\?.*combo box.*", "the subject box")
    subjects = st.win.get("combo box", re.compile(".*"))
    chosen = subjects.name
    heard = said(reader, mark)
    if not chosen or heard.count(chosen) != 1:
        raise Failure(f"the subject box was read without its subject {chosen!r}, or with it "
                      f"more than once: {heard}")
    mark = reader.mark()
    s.key("Down")
    wait_until(lambda: subjects.name not in ("", chosen),
               "another subject in the subject box", describe=s.describe)
    hear(reader, rf".*{re.escape(subjects.name)}.*", mark, "the chosen subject")
    reader.catch_up(timeout=PATIENCE)
    log(f"  Orca: {said(reader, mark)}")

    step("a step of the picture strip: the picture it steps to is said")
    tab_until_heard(s, reader, st.win, r"Show the next picture.*", "the strip's next arrow")
    press(s, reader, ["space"], r".*Kati and Péter go to the car.*", "the next picture")
    access_key(s, reader, st.win, "alt+e")
    follow_focus(s, reader, s.window(L.MENU_TITLE))


def open_gap(st):
    gap = focused(st.win)
    return gap if gap is not None and GAP_NAME.fullmatch(gap.name) and not gap.locked else None


def exercise4(s, reader):
    step("exercise 4: its gaps filled by keys, up to the one with a hyphen")
    access_key(s, reader, s.window(L.MENU_TITLE), "alt+4")
    st = Story(s, 4)
    access_key(s, reader, st.win, "alt+s")
    answers = story_answers("commutestory.cpp")
    solved = 0
    read_by_word = set()
    while True:
        gap = wait_until(lambda: open_gap(st), "an open gap with the focus", timeout=PATIENCE,
                         describe=s.describe)
        index = int(GAP_NAME.fullmatch(gap.name).group(1)) - 1
        shown, answer = gap.text, answers[index][1]
        if "-" in answer:
            break
        # The first text of three words, and the one that opens with the stop
        # of the sentence before.
        kind = "three words" if len(shown.split()) == 3 else "stop" if shown[:2] == ". " else ""
        if kind and kind not in read_by_word:
            step(f"the story text {shown!r} of gap {index + 1} read by word and by sentence")
            words = shown.split()[1:]
            words_and_sentences(s, reader, gap, words,
                                [shown] if kind == "three words" else words)
            read_by_word.add(kind)
        type_into_gap(s, gap, answer, index)
        s.key("Return")
        wait_until(lambda: gap.locked, f"gap {index} to be locked", timeout=PATIENCE,
                   describe=s.describe)
        solved += 1
    log(f"  {solved} gaps solved; gap {index + 1} asks for {answer!r}")

    step("the hyphen from the key hint: F6 there, the hyphen chosen, back in the gap")
    hyphen = answer.index("-")
    s.key(*["BackSpace"] * len(shown))
    s.type(answer[:hyphen])
    wait_until(lambda: gap.text == answer[:hyphen], f"the gap to show {answer[:hyphen]!r}")
    s.key("F6")
    spots = wait_until(lambda: [n.name for n in st.win.find_all("push button",
                                                                 re.compile(r"insert .+"))],
                       "the key hint's letters", describe=s.describe)
    right = spots.index("insert hyphen")
    # Orca says the letter that went in, or, when the focus is back in the
    # gap before it has taken in the letter (a loaded Orca), the gap's text
    # ending in it.
    press(s, reader, ["Home"] + ["Right"] * right + ["Return"],
          rf"-|.*hyphen.*|{re.escape(answer[: hyphen + 1])}", "the hyphen")
    wait_until(lambda: gap.focused and gap.text == answer[: hyphen + 1],
               "the hyphen in the gap, and the gap with the focus again", describe=s.describe)
    s.type(answer[hyphen + 1:])
    wait_until(lambda: gap.text == answer, f"the gap to show {answer!r}")
    s.key("Return")
    wait_until(lambda: gap.locked, "the gap to be locked as solved", timeout=PATIENCE,
               describe=s.describe)
    solved_gap_then_key_hint(s, reader, st)
    access_key(s, reader, st.win, "alt+e")
    s.window(L.MENU_TITLE)


def solved_gap_then_key_hint(s, reader, st):
    step("the key hint by Tab from a solved gap: one letter has the focus, "
         "and it types nothing and says so")
    access_key(s, reader, st.win, "alt+s")  # back to the first gap, solved by now
    first = st.gap(0)
    wait_until(lambda: first.focused and first.locked, "the solved first gap to have the focus",
               timeout=PATIENCE, describe=s.describe)
    follow_focus(s, reader, st.win)
    shown = [st.gap(i).text for i in range(len(story_answers("commutestory.cpp")))]
    told = s.focus_news()
    try:
        tab_until_heard(s, reader, st.win, r".*insert .*", "a letter of the key hint", limit=20)
    finally:
        s.stop_focus_news()
    hint = st.win.get("label", L.KEY_HINT)
    if ("label", L.KEY_HINT) in told:
        raise Failure(f"the key hint itself said it took the focus: {told}")
    letters = [b.name for b in hint.find_all("push button") if b.focused]
    if hint.focused or len(letters) != 1:
        raise Failure(f"the key hint says focused {hint.focused}, its letters {letters}")
    log(f"  the focus said taken by: {told}")
    press(s, reader, ["Return"], r".*Nothing typed.*solved.*", "that nothing was typed")
    now = [st.gap(i).text for i in range(len(shown))]
    if now != shown:
        raise Failure(f"a gap changed: {[(a, b) for a, b in zip(shown, now) if a != b]}")
    if not any(b.focused for b in hint.find_all("push button")):
        raise Failure("the key hint lost the focus though it typed nothing")


def screen_reader(s, _rest):
    def run(reader):
        exercise1(s, reader)
        exercise3(s, reader)
        exercise4(s, reader)

    with_screen_reader(s, run)


if __name__ == "__main__":
    sys.exit(desktop.main(screen_reader, __doc__, timeout=400))
