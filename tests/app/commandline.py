#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The program started from a command line: the options it answers with no
display at all, a display that is missing or set but dead, which it names
in one line before Qt could abort, and an unknown option or a seed that is
none, refused in one line before the display is looked for.

Usage: commandline.py RIVEK VERSION CASE
"""

import os
import subprocess
import sys
import tempfile

NO_DESKTOP = "Rivek! needs a graphical desktop (X11 or Wayland), and none was found."
# What tells the program where a display is; each case sets its own.
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                     "XDG_SESSION_TYPE")
DEAD_X = "dead X display"  # stands for an X display no server answers on
# What picks the language; English unless a case sets LANG.
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
# The seed of the draws, which no case takes from the caller.
SEED_VARIABLE = "RIVEK_SEED"
GERMAN_DESCRIPTION = ("Ungarische Bewegungsverben mit Präfixen üben, für "
                      "Ungarischlernende.")
HUNGARIAN_NO_DESKTOP = ("A Rivek! programnak grafikus asztali környezet kell (X11 vagy Wayland), "
                        "de nem található ilyen.")

# name: (environment, arguments, exit status, what it prints: None for the
# no-desktop line alone, else what stdout or stderr says)
CASES = {
    "without_display_none": ({}, [], 1, None),
    "without_display_xcb": ({"QT_QPA_PLATFORM": "xcb"}, [], 1, None),
    "dead_x11": ({"DISPLAY": DEAD_X}, [], 1, None),
    "dead_x11_xcb": ({"DISPLAY": DEAD_X, "QT_QPA_PLATFORM": "xcb"}, [], 1, None),
    "dead_wayland": ({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "nosuch"}, [], 1, None),
    "dead_wayland_and_x11": ({"WAYLAND_DISPLAY": "nosuch", "DISPLAY": DEAD_X}, [], 1, None),
    # Qt's -platform goes before QT_QPA_PLATFORM.
    "dead_x11_platform_option": ({"DISPLAY": DEAD_X, "QT_QPA_PLATFORM": "offscreen"},
                                 ["-platform", "xcb"], 1, None),
    "help": ({}, ["--help"], 0, "help"),
    # The translation built into the program, found from the locale alone.
    "help_german": ({"LANG": "de_DE.UTF-8"}, ["--help"], 0, "help_german"),
    "without_display_hungarian": ({"LANG": "hu_HU.UTF-8"}, [], 1, "no_desktop_hungarian"),
    "help_short": ({"DISPLAY": DEAD_X}, ["-h"], 0, "help"),
    "version": ({}, ["--version"], 0, "version"),
    "version_short": ({"DISPLAY": DEAD_X}, ["-v"], 0, "version"),
    "unknown_option": ({"QT_QPA_PLATFORM": "offscreen"}, ["--frobnicate"], 1,
                       "Rivek: Unknown option 'frobnicate'."),
    # Named before the display is looked for, whether there is one or not.
    "unknown_option_without_display": ({}, ["--bogus"], 1, "Rivek: Unknown option 'bogus'."),
    "unknown_option_dead_x11": ({"DISPLAY": DEAD_X}, ["-platform", "xcb", "--bogus"], 1,
                                "Rivek: Unknown option 'bogus'."),
    "missing_seed_without_display": ({}, ["--seed"], 1, "Rivek: Missing value after '--seed'."),
    # Qt's own options are no unknown ones: without a display, the display is missing.
    "qt_options_without_display": ({}, ["-style", "fusion", "--reverse", "-qwindowtitle=x"],
                                   1, None),
    # A seed that is none is refused as an unknown option is.
    "bad_seed_option": ({"QT_QPA_PLATFORM": "offscreen"}, ["--seed", "12x"], 1,
                        "Rivek: Invalid seed '12x' from --seed: a seed is a whole number from 0 "
                        "to 18446744073709551615."),
    "bad_seed_variable": ({"QT_QPA_PLATFORM": "offscreen", "RIVEK_SEED": "-3"}, [], 1,
                          "Rivek: Invalid seed '-3' from RIVEK_SEED: a seed is a whole number "
                          "from 0 to 18446744073709551615."),
    "bad_seed_without_display": ({"RIVEK_SEED": "x"}, [], 1,
                                 "Rivek: Invalid seed 'x' from RIVEK_SEED: a seed is a whole "
                                 "number from 0 to 18446744073709551615."),
}


def dead_x_display():
    """An X display number no server holds: neither its socket nor its lock."""
    for n in range(987, 1100):
        if not (os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock")):
            return f":{n}"
    raise RuntimeError("every X display from :987 to :1099 is taken")


def main():
    rivek, version, name = sys.argv[1:4]
    environment, arguments, expected_status, prints = CASES[name]
    with tempfile.TemporaryDirectory(prefix="rivek-runtime-") as runtime:
        env = {k: v for k, v in os.environ.items()
               if k not in DISPLAY_VARIABLES + LOCALE_VARIABLES + (SEED_VARIABLE,)}
        env["LANG"] = "C.UTF-8"
        # A runtime folder of its own, without a compositor's socket in it.
        env["XDG_RUNTIME_DIR"] = runtime
        for key, value in environment.items():
            env[key] = dead_x_display() if value == DEAD_X else value
        result = subprocess.run([rivek, *arguments], env=env, capture_output=True, text=True,
                                timeout=15, stdin=subprocess.DEVNULL)
    print(f"{name}: {' '.join(arguments)} with "
          f"{ {k: env[k] for k in environment} } gave {result.returncode}")
    print(f"stdout:\n{result.stdout}stderr:\n{result.stderr}")
    failures = []
    if result.returncode != expected_status:
        failures.append(f"exit status {result.returncode}, expected {expected_status}")
    if prints is None:
        if result.stdout or result.stderr.splitlines() != [NO_DESKTOP]:
            failures.append(f"expected the one line {NO_DESKTOP!r} on stderr")
    elif prints == "no_desktop_hungarian":
        if result.stdout or result.stderr.splitlines() != [HUNGARIAN_NO_DESKTOP]:
            failures.append(f"expected the one line {HUNGARIAN_NO_DESKTOP!r} on stderr")
    elif prints.startswith("Rivek: "):
        if result.stdout or prints not in result.stderr.splitlines():
            failures.append(f"expected the line {prints!r} on stderr")
    elif result.stderr:
        failures.append("expected nothing on stderr")
    elif prints == "version":
        if result.stdout != f"Rivek {version}\n":
            failures.append(f"expected 'Rivek {version}'")
    elif prints == "help_german":
        lines = result.stdout.splitlines()
        if GERMAN_DESCRIPTION not in lines:
            failures.append(f"expected the description {GERMAN_DESCRIPTION!r}")
        if "Drill verbs" in result.stdout:
            failures.append("expected no English description")
    elif prints == "help":
        lines = result.stdout.splitlines()
        if not (lines and lines[0].startswith("Usage: ") and lines[0].endswith(" [options]")):
            failures.append("expected a usage line first")
        for option in ("-h, --help", "-v, --version", "--seed <number>"):
            if not any(line.strip().startswith(option) for line in lines):
                failures.append(f"expected {option} among the options")
    for failure in failures:
        print(f"FAILED: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
