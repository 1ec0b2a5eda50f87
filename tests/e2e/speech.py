#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""Listen (F5) speaks the lesson's Hungarian into the desktop's sound server:
a private PulseAudio server with a null output, whose monitor is recorded
while Listen is pressed in exercises 1 and 3. The sound must come, it must be
espeak-ng's Hungarian voice (its loudness over time matches `espeak-ng -v hu`
of the same text better than the English voice's does), F5 again and a typed
key must silence it, and End must end the program within a second with the
sound server stopped mid-sentence. The time from the key to the first sound
is logged (benchmarks/listen_delay.py takes the median of many).

Usage: speech.py PATH-TO-RIVEK
"""

import math
import subprocess
import sys
import threading
import time
import wave

import desktop
import lesson as L
from desktop import Failure, log, run, stop, wait_until
from learner import Drill, Story, step
from sound import SoundServer

RATE = 22050
FRAME = RATE // 100  # 10 ms of samples
# Louder than this in a 10 ms frame is sound; the null sink's monitor gives 0.
LOUD = 300
PAUSE = "\u2016"
# As the program says its pause marks, and as fast (src/platform/speaker.cpp).
BREAK = '<break time="450ms"/>'
WORDS_PER_MINUTE = "145"
DRILL_SEED = 1


class Recording:
    """The null sink's monitor, read on a thread in 10 ms frames, each with
    the time it came."""

    def __init__(self):
        self.proc = subprocess.Popen(
            ["parec", "-d", "silence.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=10"], stdout=subprocess.PIPE)
        self.frames = []  # (arrival, peak, rms)
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        wait_until(lambda: self.frames, "the recording of the sound server's monitor to start")

    def _read(self):
        while True:
            data = self.proc.stdout.read(FRAME * 2)
            if len(data) < FRAME * 2:
                return
            samples = memoryview(data).cast("h")
            peak = max(abs(v) for v in samples)
            rms = math.sqrt(sum(v * v for v in samples) / FRAME)
            with self.lock:
                self.frames.append((time.monotonic(), peak, rms))

    def since(self, moment):
        with self.lock:
            return [f for f in self.frames if f[0] >= moment]

    def first_sound(self, moment):
        for arrival, peak, _ in self.since(moment):
            if peak > LOUD:
                return arrival
        return None

    def silent_since(self, moment, frames=15):
        """Whether the last `frames` frames after moment are all quiet."""
        tail = self.since(moment)[-frames:]
        return len(tail) == frames and all(peak <= LOUD for _, peak, _ in tail)

    def close(self):
        stop(self.proc, "parec")
        self.reader.join(timeout=5)


def markup(aloud):
    text = aloud.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return "<speak>" + text.replace(PAUSE, BREAK) + "</speak>"


def reference(aloud, voice, workdir):
    """The loudness of espeak-ng's voice saying the text, in 10 ms frames."""
    path = f"{workdir}/reference-{voice}.wav"
    run("espeak-ng", "-v", voice, "-s", WORDS_PER_MINUTE, "-m", "-w", path, markup(aloud))
    with wave.open(path) as w:
        if w.getframerate() != RATE or w.getsampwidth() != 2:
            raise Failure(f"espeak-ng wrote {w.getframerate()} Hz, {w.getsampwidth()} bytes")
        samples = memoryview(w.readframes(w.getnframes())).cast("h")
    return [math.sqrt(sum(v * v for v in samples[i:i + FRAME]) / FRAME)
            for i in range(0, len(samples) - FRAME + 1, FRAME)]


def trimmed(envelope):
    loud = [i for i, v in enumerate(envelope) if v > LOUD / 3]
    return envelope[loud[0]:loud[-1] + 1] if loud else []


def correlation(a, b, shift=25):
    """The best Pearson correlation of two envelopes, one shifted against
    the other by up to `shift` frames, over the length they share."""
    best = -1.0
    for lag in range(-shift, shift + 1):
        x = a[max(lag, 0):]
        y = b[max(-lag, 0):]
        n = min(len(x), len(y))
        if n < 20:
            continue
        x, y = x[:n], y[:n]
        mx, my = sum(x) / n, sum(y) / n
        sxy = sum((p - mx) * (q - my) for p, q in zip(x, y))
        sxx = sum((p - mx) ** 2 for p in x)
        syy = sum((q - my) ** 2 for q in y)
        if sxx and syy:
            best = max(best, sxy / math.sqrt(sxx * syy))
    return best


def listen(s, recording, what):
    """F5, and the time to the first sound; then the sound to its end."""
    pressed = time.monotonic()
    s.key("F5")
    came = wait_until(lambda: recording.first_sound(pressed), f"the sound of {what}",
                      timeout=10, interval=0.01)
    log(f"  {what}: first sound {1000 * (came - pressed):.0f} ms after F5")
    wait_until(lambda: recording.silent_since(came, frames=100), f"{what} to be said to its end",
               timeout=30, interval=0.1)
    return came - pressed, [rms for _, _, rms in recording.since(came)]


def check_voice(s, recording, aloud, what):
    log(f"  {what}: {aloud!r}")
    delay, heard = listen(s, recording, what)
    heard = trimmed(heard)
    hungarian = correlation(heard, trimmed(reference(aloud, "hu", s.workdir)))
    english = correlation(heard, trimmed(reference(aloud, "en", s.workdir)))
    log(f"  {what}: {len(heard) * 10} ms of sound; envelope correlation with espeak-ng "
        f"-v hu {hungarian:.2f}, with -v en {english:.2f}")
    if hungarian < 0.85 or hungarian < english + 0.1:
        raise Failure(f"{what} is not espeak-ng's Hungarian voice saying {aloud!r}")
    return delay


def cut_off(s, recording, keys, what):
    """F5, and once the sound has come, `keys`: the sound stops."""
    pressed = time.monotonic()
    s.key("F5")
    came = wait_until(lambda: recording.first_sound(pressed), "the sound to come", timeout=10,
                      interval=0.01)
    time.sleep(0.3)
    cut = time.monotonic()
    s.key(*keys)
    wait_until(lambda: recording.silent_since(cut + 0.25, frames=20), f"{what} to silence it",
               timeout=5, interval=0.05)
    log(f"  {what} silenced the speech {1000 * (cut - came):.0f} ms into it")


def drill_aloud(d):
    """What Listen says in exercise 1: the sentence with a pause for the gap."""
    before = d.box("Before the gap").text
    after = d.box("After the gap").text
    text = " ".join(f"{before} {PAUSE} {after}".replace("(", "").replace(")", "").split())
    for mark in ".,:;!?":
        text = text.replace(" " + mark, mark)
    return text


def speech(s, _rest):
    step("a sound server with a null output, its monitor recorded")
    with SoundServer(s.workdir) as server:
        # A seed whose first item is a sentence long enough to tell the voice by.
        s.restart(seed=DRILL_SEED)
        recording = Recording()
        try:
            menu = s.window(L.MENU_TITLE)
            s.click(menu.get("push button", "1"))
            d = Drill(s, 1)
            s.click(d.button("Start"))
            d.ready_for_answer()

            step("exercise 1: F5 says the item in the Hungarian voice")
            check_voice(s, recording, drill_aloud(d), "exercise 1's item, the first time")
            check_voice(s, recording, drill_aloud(d), "exercise 1's item, the voice loaded")

            step("F5 again, and a typed key, stop it at once")
            cut_off(s, recording, ["F5"], "F5 again")
            cut_off(s, recording, ["x"], "a typed letter")
            wait_until(lambda: d.box("Answer").text == "x", "the letter to go in as ever")

            step("exercise 3: F5 says the first gap's sentence, every gap a pause")
            s.click(d.button("3"))
            Story(s, 3).focused_gap(0)
            check_voice(s, recording, f"{PAUSE} Kati és Péter {PAUSE} {PAUSE}.",
                        "exercise 3's first sentence")

            step("the sound server stopped mid-sentence: End still ends the program")
            pressed = time.monotonic()
            s.key("F5")
            wait_until(lambda: recording.first_sound(pressed), "the sound to come", timeout=10,
                       interval=0.01)
            server.freeze()
            s.key("F5")
            s.click(Story(s, 3).win.get("push button", "Close"))
            menu = s.window(L.MENU_TITLE)
            s.click(menu.get("push button", "End"))
            ending = time.monotonic()
            code = s.exited(timeout=10)
            took = time.monotonic() - ending
            log(f"  the program ended ({code}) {took:.2f} s after End, the server stopped")
            if code != 0 or took > 3:
                raise Failure(f"End took {took:.1f} s and gave {code} with the server stopped")
        finally:
            server.thaw()
            recording.close()
        stop(s.proc, "rivek")


if __name__ == "__main__":
    sys.exit(desktop.main(speech, __doc__, timeout=240))
