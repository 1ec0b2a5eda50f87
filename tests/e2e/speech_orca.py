#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The program's speech beside a real screen reader: Orca, speech-dispatcher
and espeak-ng on the private desktop (tests/e2e/screenreader.py), Orca's
sound into the null sink "silence", the program's into a null sink of its
own, both monitors recorded. With "Hear the right answer" ticked, a right
answer in exercise 1 is announced by Orca as promptly as without it, whole,
and the program's sentence starts only after Orca has begun its
announcement. A key typed while the program speaks silences it.

Usage: speech_orca.py PATH-TO-RIVEK
"""

import os
import re
import sys
import time

import desktop
import lesson as L
from desktop import Failure, log, run, stop, wait_until
from learner import Drill, step
from orca import PATIENCE, PERSON, access_key, follow_focus, hear, press, said
from screenreader import ScreenReader
from sound import SoundServer
from speech import LOUD, Recording

PROGRAM_SINK = "program"


def right_answer(s, reader, d):
    """Types the item's right answer; gives the time of Return and Orca's
    announcement of the finished sentence."""
    before, after = d.box("Before the gap").text, d.box("After the gap").text
    answer = L.BASIC[(before, after[1:])][1]
    line = f"{before} {answer}{after}".strip()
    lines = d.transcript()
    answer_box = d.box("Answer")
    wait_until(lambda: answer_box.focused, "the answer box to have the focus")
    follow_focus(s, reader, d.win)
    s.type(answer)
    wait_until(lambda: answer_box.text == answer, f"the answer box to show {answer!r}")
    mark = reader.mark()
    sent = time.time()
    s.key("Return")
    d.accepted(lines, f"{before} {answer}{after}")
    # The next item's person is said only where it changes.
    news = hear(reader, rf".*{re.escape(line)}.*", mark,
                "Orca's news of the finished sentence and the next item")
    reader.catch_up(timeout=PATIENCE)
    log(f"  Orca: {said(reader, mark)}")
    return sent, news


def streams():
    return run("pactl", "list", "sink-inputs", check=False)


def speech_with_reader(s, _rest):
    def body(reader):
        follow_focus(s, reader, s.window(L.MENU_TITLE))
        press(s, reader, ["alt+1"], r".*Exercise 1.*", "the window's name")
        d = Drill(s, 1)
        press(s, reader, ["alt+s"], rf".*{PERSON.pattern}.*", "the person of the item")
        d.ready_for_answer()
        ours = Recording(PROGRAM_SINK, clock=time.time)
        orcas = Recording("silence", clock=time.time)
        try:
            step("a right answer, the program silent: how soon Orca says it")
            sent, news = right_answer(s, reader, d)
            unheard = news.at - sent
            if ours.first_sound(sent):
                raise Failure("the program spoke with Hear the right answer unticked")

            step("Hear the right answer ticked from the Options menu")
            access_key(s, reader, d.win, "alt+o")
            heard = d.win.get("menu item", "Hear the right answer", showing=False)
            wait_until(lambda: heard.showing, "the Options menu to open", timeout=PATIENCE,
                       describe=s.describe)
            follow_focus(s, reader, d.win)
            s.key("r")
            wait_until(lambda: heard.checked and d.box("Answer").focused,
                       "Hear the right answer ticked, the answer box with the focus back",
                       timeout=PATIENCE, describe=s.describe)

            step("a right answer, heard: Orca as prompt and whole, the program after it")
            sent, news = right_answer(s, reader, d)
            heard = news.at - sent
            came = wait_until(lambda: ours.first_sound(sent), "the program's sentence",
                              timeout=PATIENCE, interval=0.05, describe=streams)
            orca_sound = orcas.first_sound(sent)
            log(f"  Return to Orca's news: {1000 * unheard:.0f} ms unheard, {1000 * heard:.0f} ms "
                f"heard; Orca's sound {1000 * ((orca_sound or sent) - sent):.0f} ms, the "
                f"program's {1000 * (came - sent):.0f} ms after Return")
            if heard > unheard + 1.5:
                raise Failure("Orca's news waited behind the program's speech")
            if orca_sound is None or came < orca_sound:
                raise Failure("the program spoke before Orca had begun its news")
            orca_end = max(t for t, peak, _ in orcas.since(sent) if peak > LOUD and t < came + 2)
            log(f"  Orca's news of {len(news.text)} letters ended {1000 * (orca_end - sent):.0f} ms "
                "after Return")
            # A little overlap is the two clocks' and the recordings' slack.
            if orca_end > came + 0.2:
                raise Failure(f"the program spoke {1000 * (orca_end - came):.0f} ms over Orca")

            step("F5, then a typed key: the program's speech stops, Orca's goes on")
            reader.catch_up(timeout=PATIENCE)
            # F5 while the right answer is still heard would stop it instead.
            # The program tells the end of its sentence by its sound alone:
            # 1.5 s of silence is longer than any pause within a sentence.
            wait_until(lambda: ours.silent_since(came, frames=150), "the program's sentence to end",
                       timeout=PATIENCE, interval=0.05)
            pressed = time.time()
            s.key("F5")
            wait_until(lambda: ours.first_sound(pressed), "the program's sentence", timeout=10,
                       interval=0.01)
            cut = time.time()
            s.key("x")
            # What is checked is that the program says nothing more.
            wait_until(lambda: ours.silent_since(cut + 0.25, frames=20),
                       "the typed key to silence the program", timeout=5, interval=0.05)
            log("  the program fell silent after the key")
        finally:
            ours.close()
            orcas.close()

    # The program alone plays into a sink of its own: Orca's speech server,
    # started before, keeps the default one.
    stop(s.proc, "rivek")
    with SoundServer(s.workdir) as sound, ScreenReader(s.workdir, sound) as reader:
        run("pactl", "load-module", "module-null-sink", f"sink_name={PROGRAM_SINK}")
        os.environ["PULSE_SINK"] = PROGRAM_SINK
        try:
            s.start()
            body(reader)
        finally:
            os.environ.pop("PULSE_SINK", None)
            stop(s.proc, "rivek")


if __name__ == "__main__":
    sys.exit(desktop.main(speech_with_reader, __doc__, timeout=400))
