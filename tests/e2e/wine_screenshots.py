#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""Pictures of the Windows build under Wine, to stand beside the Linux ones:
the main menu and exercise 3, window frame included. The program runs in an
X server of its own with openbox, as the Linux pictures are taken, in a Wine
prefix of its own; Wine's windows have no accessibility tree here, so the
run goes by window titles and keys.

Usage: wine_screenshots.py [--screen WxHxD] WINE RIVEK.EXE DLL-DIR[:DLL-DIR...] OUT-DIR PREFIX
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
from desktop import Failure, Unavailable, log, run, stop, wait_until

# Painting follows a change on the next turns of the program's event loop;
# Wine's own round trips add to it.
SETTLE = 1.0


def windows_path(path):
    # Wine's drive Z: is the root of the file system.
    return "Z:" + path.replace("/", "\\")


def find_window(title, timeout=60):
    """The X window of the top-level window with exactly this title."""
    pattern = "^" + re.escape(title) + "$"

    def found():
        out = run("xdotool", "search", "--onlyvisible", "--name", pattern, check=False)
        ids = out.split()
        return ids[-1] if ids else None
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


def grab(window_id, path):
    time.sleep(SETTLE)
    # Without time stamps, so that a picture changes only with what it shows.
    run("import", "-window", window_id, "-frame", "-strip",
        "-define", "png:exclude-chunks=date,time", path, timeout=30)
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

    program = subprocess.Popen([args.wine, args.program], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(args.workdir, "rivek.log"), "w"))
    try:
        menu = find_window(L.MENU_TITLE)
        gone(L.ABOUT_TITLE)
        grab(menu, path("main-menu"))

        keys(menu, "alt+3")
        story_title = L.exercise_title(3)
        story = find_window(story_title)
        # Start, then the first gap solved as in the Linux picture: the
        # focus is in gap 0 after its base form, which takes the suffix.
        keys(story, "alt+s")
        time.sleep(SETTLE)
        run("xdotool", "type", "--delay", "60", "kor")
        keys(story, "Return")
        grab(story, path("exercise3"))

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


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("wine")
    parser.add_argument("program")
    parser.add_argument("dll_dirs")
    parser.add_argument("out_dir")
    parser.add_argument("prefix")
    parser.add_argument("--screen", default="1280x1024x24")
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
