#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""How long a learner waits from F5 to the first sound of Listen, on the
end-to-end tests' private desktop with a private PulseAudio server whose
null output's monitor is recorded (tests/e2e/speech.py): the first time in
a freshly started program (the voice not yet loaded), RUNS starts; and with
the voice loaded, RUNS presses in one program. Then benchmarks/speech_stall
on the same server: the worst gap of a 5 ms timer while speaking.

Not a test: figures depend on the machine and on what else runs on it.
Usage: /usr/bin/python3 benchmarks/listen_delay.py [--runs N] PATH-TO-RIVEK
"""

import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import desktop  # noqa: E402
import lesson as L  # noqa: E402
from desktop import log  # noqa: E402
from learner import Drill  # noqa: E402
from sound import SoundServer  # noqa: E402
from speech import DRILL_SEED, Recording, listen  # noqa: E402


def open_drill(s):
    s.restart(seed=DRILL_SEED)
    s.click(s.window(L.MENU_TITLE).get("push button", "1"))
    d = Drill(s, 1)
    s.click(d.button("Start"))
    d.ready_for_answer()


def table(name, values):
    ms = [1000 * v for v in values]
    log(f"{name}: median {statistics.median(ms):.0f} ms, fastest {min(ms):.0f}, "
        f"slowest {max(ms):.0f} ({len(ms)} runs)")


def bench(s, rest):
    runs = int(rest[0]) if rest else 10
    with SoundServer(s.workdir):
        recording = Recording()
        try:
            first = []
            for _ in range(runs):
                open_drill(s)
                first.append(listen(s, recording, "the first Listen")[0])
            loaded = [listen(s, recording, "Listen, the voice loaded")[0] for _ in range(runs)]
        finally:
            recording.close()
        stall = os.path.join(os.path.dirname(s.binary), "..", "..", "benchmarks", "speech_stall")
        result = subprocess.run([stall, str(runs)], capture_output=True, text=True, timeout=120)
    table("F5 to the first sound, the first time", first)
    table("F5 to the first sound, the voice loaded", loaded)
    log(result.stdout.strip() or result.stderr.strip())


if __name__ == "__main__":
    args = sys.argv[1:]
    runs = []
    if len(args) >= 2 and args[0] == "--runs":
        runs, args = [args[1]], args[2:]
    sys.argv = [sys.argv[0]] + args + runs
    sys.exit(desktop.main(bench, __doc__, timeout=900))
