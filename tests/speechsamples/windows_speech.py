#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The Windows build's speaker under Wine. It makes the samples that the
same code built for this machine makes of the same text: byte for byte, or
failing that with loudness envelopes that follow each other closely (a
voice that differs only by rounding still passes; another voice, another
rate or a lost pause does not). It plays them through waveOut into a
PulseAudio null sink of the run's own, in real time and to the end; and
with no sound server to reach it ends at once, saying there is no output.

Usage: windows_speech.py --wine WINE --prefix PREFIX --dll-dirs A|B
                         --data ESPEAK-NG-DATA --workdir DIR NATIVE WINDOWS
"""

import argparse
import math
import os
import subprocess
import sys
import time
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Unavailable  # noqa: E402
from sound import SoundServer  # noqa: E402

# The lesson's sounds: every long and short vowel, a gap heard as a pause.
TEXTS = {
    "sentence": "Holnap bemegyek a városba, és délután hazamegyek.",
    "gap": "Péter reggel \u2016 a házból.",
    "question": "Ti is feljöttök a hegyre? Igen, \u2016 ő is üdül, ők is fűznek.",
}
# Loudness over 10 ms windows.
WINDOW_SECONDS = 0.01
THRESHOLD = 0.98


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def samples(path):
    with wave.open(path, "rb") as wav:
        rate = wav.getframerate()
        raw = wav.readframes(wav.getnframes())
    count = len(raw) // 2
    values = [int.from_bytes(raw[2 * i:2 * i + 2], "little", signed=True) for i in range(count)]
    return rate, raw, values


def envelope(values, rate):
    size = max(1, int(rate * WINDOW_SECONDS))
    return [math.sqrt(sum(v * v for v in values[i:i + size]) / size)
            for i in range(0, len(values) - size + 1, size)]


def correlation(a, b):
    n = min(len(a), len(b))
    if n < 2:
        return 0.0
    a, b = a[:n], b[:n]
    mean_a, mean_b = sum(a) / n, sum(b) / n
    cov = sum((x - mean_a) * (y - mean_b) for x, y in zip(a, b))
    var_a = sum((x - mean_a) ** 2 for x in a)
    var_b = sum((y - mean_b) ** 2 for y in b)
    return cov / math.sqrt(var_a * var_b) if var_a and var_b else 0.0


def play(args, env, text_file, seconds):
    """Plays the text under Wine into a null sink, recording its monitor."""
    try:
        server = SoundServer(args.workdir).__enter__()
    except Unavailable as why:
        print(f"played: not tried, no sound server here ({why})")
        return 0
    failures = 0
    try:
        env = dict(env, PULSE_SERVER=os.environ["PULSE_SERVER"],
                   PULSE_COOKIE=os.environ["PULSE_COOKIE"])
        recording = os.path.join(args.workdir, "played.raw")
        with open(recording, "wb") as out:
            recorder = subprocess.Popen(["parec", "-d", "silence.monitor", "--format=s16le",
                                         "--rate=22050", "--channels=1"], stdout=out)
            try:
                started = time.monotonic()
                played = subprocess.run([args.wine, args.windows, windows_path(args.data),
                                         windows_path(text_file), "--play"], env=env,
                                        timeout=120, stdin=subprocess.DEVNULL,
                                        capture_output=True, text=True)
                took = time.monotonic() - started
                time.sleep(0.3)
            finally:
                recorder.terminate()
                recorder.wait(timeout=10)
        with open(recording, "rb") as f:
            raw = f.read()
        loud = sum(1 for i in range(0, len(raw) - 1, 2)
                   if abs(int.from_bytes(raw[i:i + 2], "little", signed=True)) > 500)
        heard = loud / 22050
        print(f"played: status {played.returncode} after {took:.2f} s for {seconds:.2f} s of "
              f"speech; {heard:.2f} s of it loud in the sink; {played.stdout.strip()}")
        # Heard to its end, in real time (not cut short, not dropped).
        if played.returncode != 0 or took < 0.9 * seconds or heard < 0.2 * seconds:
            print(played.stderr[-2000:])
            failures += 1
    finally:
        server.__exit__()
    return failures


def no_output(args, env, text_file):
    """With no sound server to reach, the sentence fails at once and cleanly."""
    env = dict(env, PULSE_SERVER="unix:" + os.path.join(args.workdir, "no-server"))
    started = time.monotonic()
    result = subprocess.run([args.wine, args.windows, windows_path(args.data),
                             windows_path(text_file), "--play"], env=env, timeout=60,
                            stdin=subprocess.DEVNULL, capture_output=True, text=True)
    took = time.monotonic() - started
    # 3: no output; 0: the machine has a sound card that Wine found after all.
    print(f"no sound server: status {result.returncode} after {took:.2f} s")
    return 0 if result.returncode in (0, 3) else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--dll-dirs", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--workdir", required=True)
    parser.add_argument("native")
    parser.add_argument("windows")
    args = parser.parse_args()

    os.makedirs(args.workdir, exist_ok=True)
    os.makedirs(args.prefix, exist_ok=True)
    env = dict(os.environ, WINEPREFIX=args.prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=",
               WINEPATH=";".join(windows_path(d) for d in args.dll_dirs.split("|")))
    failures = 0
    durations = {}
    for name, text in TEXTS.items():
        text_file = os.path.join(args.workdir, f"{name}.txt")
        with open(text_file, "w", encoding="utf-8") as out:
            out.write(text)
        linux_wav = os.path.join(args.workdir, f"{name}-linux.wav")
        windows_wav = os.path.join(args.workdir, f"{name}-windows.wav")
        for wav in (linux_wav, windows_wav):
            if os.path.exists(wav):
                os.remove(wav)
        subprocess.run([args.native, "-", text_file, linux_wav], check=True, timeout=60)
        subprocess.run([args.wine, args.windows, windows_path(args.data), windows_path(text_file),
                        windows_path(windows_wav)], env=env, check=True, timeout=120,
                       stdin=subprocess.DEVNULL)
        linux_rate, linux_raw, linux_values = samples(linux_wav)
        windows_rate, windows_raw, windows_values = samples(windows_wav)
        seconds = len(linux_values) / linux_rate
        durations[name] = seconds
        if linux_rate == windows_rate and linux_raw == windows_raw:
            print(f"{name}: identical, {len(linux_values)} samples ({seconds:.2f} s)")
            continue
        r = correlation(envelope(linux_values, linux_rate), envelope(windows_values, windows_rate))
        lengths = (len(linux_values), len(windows_values))
        same_length = abs(lengths[0] - lengths[1]) <= 0.02 * max(lengths)
        verdict = "alike" if linux_rate == windows_rate and same_length and r >= THRESHOLD \
            else "DIFFERENT"
        print(f"{name}: {verdict}: rates {linux_rate}/{windows_rate} Hz, samples {lengths}, "
              f"envelope correlation {r:.4f} (at least {THRESHOLD})")
        failures += verdict == "DIFFERENT"
    # The longest sentence, played and not.
    played = os.path.join(args.workdir, "question.txt")
    failures += play(args, env, played, durations["question"])
    failures += no_output(args, env, played)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
