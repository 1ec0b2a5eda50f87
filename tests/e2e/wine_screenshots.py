#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""Pictures of the Windows build under Wine, to stand beside the Linux ones:
the main menu, its How-to message, the About box, a wrong answer's message
and a solution's in exercise 1, and exercise 3, window frame included, with
the items scripts/screenshots.sh's pictures show. The program runs in an
X server of its own with openbox, as the Linux pictures are taken, in a Wine
prefix of its own; Wine's windows have no accessibility tree here, so the
run goes by window titles and keys.

With --compare, each picture is then held against the Linux one of the same
window (docs/screenshots/1x-*.png, which scripts/screenshots.sh takes with
the same seed) and the run fails where they are unlike (lookalike.py).

Usage: wine_screenshots.py [--screen WxHxD] [--compare DIR] WINE RIVEK.EXE
                           DLL-DIR[:DLL-DIR...] OUT-DIR PREFIX
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import desktop
import lesson as L
import lookalike
from desktop import Failure, Unavailable, log, run, stop, wait_until
from lesson import keys_for

# Painting follows a change on the next turns of the program's event loop;
# Wine's own round trips add to it.
SETTLE = 1.0
STEADY_TAKINGS = 8
# scripts/screenshots.sh's seed, and the answers of the items it draws in
# exercise 1: the first three, and the fourth, which it answers wrongly.
SEED = 1
HOW_TO_TITLE = "How to ..."
INFORMATION_TITLE = "About Rivek!"
# Within a control, from its window's top left: an exercise window's Start
# and Char, exercise 1's answer box, the About box's More information.
START_BUTTON = ("40", "33")
CHAR_BUTTON = ("32", "392")
ANSWER_BOX = ("276", "293")
# A message box's OK button, from its bottom right corner.
OK_FROM_CORNER = (51, 24)
MORE_INFORMATION = ("332", "193")
EXERCISE1_ANSWERS = ("kimegyek", "belépsz", "bemegyek")
EXERCISE1_FOURTH = "visszamegyek"
EXERCISE1_PREFIX_SLIP = "megyek vissza"
EXERCISE1_PERSON_SLIP = "visszamegyünk"


def windows_path(path):
    # Wine's drive Z: is the root of the file system.
    return "Z:" + path.replace("/", "\\")


def find_window(title, timeout=60, count=1):
    """The X window of the top-level window with exactly this title, once
    there are count of them: the newest."""
    pattern = "^" + re.escape(title) + "$"

    def found():
        out = run("xdotool", "search", "--onlyvisible", "--name", pattern, check=False)
        ids = out.split()
        return ids[-1] if len(ids) == count else None
    return wait_until(found, f"the window {title!r}", timeout=timeout)


def gone(title, timeout=30):
    pattern = "^" + re.escape(title) + "$"
    wait_until(lambda: not run("xdotool", "search", "--onlyvisible", "--name", pattern,
                               check=False).split(), f"the window {title!r} to close",
               timeout=timeout)


def keys(window_id, *names):
    """Real key presses (XTEST) into the window, once it has the focus."""
    run("xdotool", "windowactivate", "--sync", window_id, check=False)
    wait_until(lambda: run("xdotool", "getactivewindow", check=False).strip() == window_id,
               "the window to have the focus")
    for name in names:
        run("xdotool", "key", "--clearmodifiers", name)
        time.sleep(0.2)


def click_ok(box):
    """Closes a message box by a click on its OK button, as the Linux
    pictures' run does: the pointer stays there, and lights the button of
    a next box that has its OK in the same place."""
    shown = dict(line.split("=", 1) for line in run(
        "xdotool", "getwindowgeometry", "--shell", box).split())
    run("xdotool", "mousemove", "--window", box, str(int(shown["WIDTH"]) - OK_FROM_CORNER[0]),
        str(int(shown["HEIGHT"]) - OK_FROM_CORNER[1]), "click", "1")


def grab(window_id, path):
    time.sleep(SETTLE)
    # Taken again until two takings agree, so that a window still painting
    # on a busy machine is not what is kept (a blinking caret or the About
    # box's animation may never agree: then the last).
    previous = None
    for _attempt in range(STEADY_TAKINGS):
        # Without time stamps, so that a picture changes only with what it shows.
        run("import", "-window", window_id, "-frame", "-strip",
            "-define", "png:exclude-chunks=date,time", path, timeout=30)
        with open(path, "rb") as f:
            taken = f.read()
        if taken == previous:
            break
        previous = taken
        time.sleep(0.3)
    log(f"  {os.path.basename(path)}")


def shoot(args, env):
    out = os.path.abspath(args.out_dir)
    os.makedirs(out, exist_ok=True)

    def path(name):
        return os.path.join(out, f"{args.prefix}-{name}.png")

    # As a Windows desktop has it: letters smoothed (grey, as on Linux),
    # which a new Wine prefix leaves off.
    for value, kind, data in (("FontSmoothing", "REG_SZ", "2"),
                              ("FontSmoothingType", "REG_DWORD", "1")):
        subprocess.run([args.wine, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", value,
                        "/t", kind, "/d", data, "/f"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120, check=True)
    subprocess.run([args.wineserver, "-w"], env=env, timeout=60, check=False)

    # The seed of scripts/screenshots.sh: the same items as in its pictures.
    program = subprocess.Popen([args.wine, args.program, "--seed", str(SEED)], env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(args.workdir, "rivek.log"), "w"))
    try:
        menu = find_window(L.MENU_TITLE)
        gone(L.ABOUT_TITLE)
        grab(menu, path("main-menu"))

        # Help, How to ... and About... by the menu's keys (About... comes
        # first).
        keys(menu, "alt+h", "Down", "Return")
        box = find_window(HOW_TO_TITLE)
        grab(box, path("main-menu-how-to"))
        keys(box, "Return")
        gone(HOW_TO_TITLE)
        keys(find_window(L.MENU_TITLE), "alt+h", "Return")
        about = find_window(L.ABOUT_TITLE)
        grab(about, path("about"))
        run("xdotool", "mousemove", "--window", about, *MORE_INFORMATION, "click", "1")
        box = find_window(INFORMATION_TITLE)
        # Off the box, whose OK button the Linux picture shows unlit.
        run("xdotool", "mousemove", "0", "0")
        grab(box, path("about-information"))
        keys(box, "Return")
        gone(INFORMATION_TITLE)
        keys(about, "Return")
        gone(L.ABOUT_TITLE)

        # Exercise 1 as the Linux pictures have it: three items answered,
        # the fourth in capitals, then its solution.
        menu = find_window(L.MENU_TITLE)
        keys(menu, "alt+1")
        drill_title = L.exercise_title(1)
        drill = find_window(drill_title)
        run("xdotool", "mousemove", "--window", drill, *START_BUTTON, "click", "1")
        for answer in EXERCISE1_ANSWERS:
            time.sleep(SETTLE)
            run("xdotool", "type", "--delay", "60", "--", keys_for(answer))
            keys(drill, "Return")
        grab(drill, path("exercise1"))
        run("xdotool", "mousemove", "--window", drill, *CHAR_BUTTON, "click", "1")
        grab(drill, path("key-hint"))
        run("xdotool", "click", "1")
        run("xdotool", "mousemove", "--window", drill, *ANSWER_BOX, "click", "1")
        # A wrong answer in capitals, then the two slips the Linux pictures
        # show: the prefix behind the verb, another person's ending.
        for name, typed in (("wrong-answer", EXERCISE1_FOURTH.upper()),
                            ("slip-prefix", EXERCISE1_PREFIX_SLIP),
                            ("slip-person", EXERCISE1_PERSON_SLIP)):
            time.sleep(SETTLE)
            keys(drill, "ctrl+a", "BackSpace")
            run("xdotool", "type", "--delay", "60", "--", keys_for(typed))
            keys(drill, "Return")
            box = find_window(drill_title, count=2)
            # Wine lights a button under the pointer only once it moves, where
            # X tells Linux's Qt on the box's mapping: a nudge and back.
            run("xdotool", "mousemove_relative", "--", "1", "0")
            run("xdotool", "mousemove_relative", "--", "-1", "0")
            grab(box, path(name))
            click_ok(box)
            drill = find_window(drill_title)
        keys(drill, "alt+u")
        box = find_window(drill_title, count=2)
        grab(box, path("solution"))
        click_ok(box)
        drill = find_window(drill_title)
        keys(drill, "alt+e")

        menu = find_window(L.MENU_TITLE)
        keys(menu, "alt+3")
        story_title = L.exercise_title(3)
        story = find_window(story_title)
        # Start clicked, as in the Linux picture, whose pointer stays on it
        # (the button lit), then the first gap solved: the focus is in gap
        # 0 after its base form, which takes the suffix.
        run("xdotool", "mousemove", "--window", story, *START_BUTTON, "click", "1")
        time.sleep(SETTLE)
        run("xdotool", "type", "--delay", "60", "kor")
        keys(story, "Return")
        grab(story, path("exercise3"))
        run("xdotool", "mousemove", "--window", story, *CHAR_BUTTON, "click", "1")
        grab(story, path("exercise3-key-hint"))

        # Exercise 4 from there, its first two gaps solved: the first takes
        # its base form as it is.
        keys(story, "alt+4")
        story_title = L.exercise_title(4)
        story = find_window(story_title)
        run("xdotool", "mousemove", "--window", story, *START_BUTTON, "click", "1")
        time.sleep(SETTLE)
        keys(story, "Return")
        time.sleep(SETTLE)
        run("xdotool", "type", "--delay", "60", "ban")
        keys(story, "Return")
        grab(story, path("exercise4"))

        keys(story, "alt+e")
        menu = find_window(L.MENU_TITLE)
        keys(menu, "alt+e")
        code = program.wait(timeout=30)
        if code != 0:
            raise Failure(f"the program ended with status {code}")
    finally:
        stop(program, "rivek.exe")
        # Wine's own server and services of the private prefix end with
        # the last program in it.
        subprocess.run([args.wineserver, "-w"], env=env, timeout=60, check=False)


# The Solution box is widened to the room its title bar needs, estimated
# from the title's measure in bold, which Wine's font engine and Linux's give
# apart (316 and 338 px): its width is not held against Linux's for now.
NOT_COMPARED = ("solution",)


def compare_with_linux(args):
    """Each picture against the Linux one: the same size and colours, the
    letters drawn within a pixel or two."""
    unlike = []
    for name in sorted(os.listdir(args.out_dir)):
        if not name.startswith(args.prefix + "-"):
            continue
        if name[len(args.prefix) + 1:-len(".png")] in NOT_COMPARED:
            log(f"  {name}: not compared")
            continue
        linux = os.path.join(args.compare, "1x-" + name[len(args.prefix) + 1:])
        problems = lookalike.compare(linux, os.path.join(args.out_dir, name))
        log(f"  {name} against {os.path.basename(linux)}: "
            + ("alike" if not problems else "; ".join(problems)))
        if problems:
            unlike.append(name)
    if unlike:
        raise Failure("unlike the Linux pictures: " + ", ".join(unlike))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("wine")
    parser.add_argument("program")
    parser.add_argument("dll_dirs")
    parser.add_argument("out_dir")
    parser.add_argument("prefix")
    parser.add_argument("--screen", default="1280x1024x24")
    parser.add_argument("--compare", metavar="DIR",
                        help="compare each picture with the Linux one, DIR/1x-NAME.png, "
                             "and fail where they are unlike")
    parser.add_argument("--timeout", type=float, default=600)
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    args.wineserver = shutil.which("wineserver", path=os.path.dirname(args.wine)) or shutil.which(
        "wineserver")
    if not args.wineserver:
        log("FAILED: no wineserver beside " + args.wine)
        return 1
    args.workdir = tempfile.mkdtemp(prefix="rivek-wine-shots-")
    env = dict(os.environ)
    env.update(
        WINEPREFIX=os.path.join(args.workdir, "prefix"),
        WINEPATH=";".join(windows_path(d) for d in args.dll_dirs.split(":") if d),
        WINEDEBUG="-all",
        # No Mono or Gecko installer at the prefix's first start.
        WINEDLLOVERRIDES="mscoree,mshtml=")
    for name in [n for n in env if n.startswith("QT_")]:
        del env[name]
    try:
        desktop.arm_deadline(args.timeout)
        with desktop.XServer(args.workdir, args.screen) as x:
            env["DISPLAY"] = x.display
            shoot(args, env)
        if args.compare:
            compare_with_linux(args)
    except Unavailable as why:
        log(f"FAILED: {why}")
        return 1
    except (Failure, desktop.Deadline) as why:
        log(f"FAILED: {why} (the run's files are in {args.workdir})")
        return 1
    finally:
        signal.alarm(0)
    shutil.rmtree(args.workdir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
