#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The Windows build's speaker, run under Wine, makes the samples that the
same code built for this machine makes of the same text: byte for byte, or
failing that with loudness envelopes that follow each other closely (a
voice that differs only by rounding still passes; another voice, another
rate or a lost pause does not).

Usage: compare_samples.py --wine WINE --prefix PREFIX --dll-dirs A|B
                          --data ESPEAK-NG-DATA --workdir DIR NATIVE WINDOWS
"""

import argparse
import math
import os
import subprocess
import sys
import wave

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
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
