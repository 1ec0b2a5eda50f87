#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The built program started with too few file descriptors or a small
address space, on a real X server: it says so and exits, or it starts and
its windows keep answering. A run that neither ends nor answers within its
bound is stopped and fails. Then the X server goes away under it: it ends
with a line that says so, and, built with the sanitizers, with no report.

Usage: resources.py [--sanitized] PATH-TO-RIVEK
"""

import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

import desktop
from desktop import Failure, Unavailable, log, run, stop

# name: (limit, its value, whether the program may start at all)
CASES = {
    "10 descriptors": (resource.RLIMIT_NOFILE, 10, False),
    "8 descriptors": (resource.RLIMIT_NOFILE, 8, False),
    "120 MB of address space": (resource.RLIMIT_AS, 120 * 2**20, True),
    "150 MB of address space": (resource.RLIMIT_AS, 150 * 2**20, True),
}
# Sanitizers reserve terabytes of address space: no such run can start.
UNSANITIZABLE = {resource.RLIMIT_AS}
ENDED_WITHIN = 10.0  # seconds, from the start or from a window's close
# A loaded machine may take long to show the first window; only a hang is caught.
SHOWN_WITHIN = 30.0
MENU = "8. lecke"
EXERCISE_1 = "8. lecke: 1."


def limited(kind, value):
    def apply():
        resource.setrlimit(kind, (value, value))
    return apply


def window(title):
    result = subprocess.run(["xdotool", "search", "--name", title], capture_output=True,
                            text=True, timeout=5)
    return result.stdout.split()


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    return condition()


def answers(proc, what):
    """Exercise 1 from the main menu, then closed by the window manager:
    each step shows within the bound, or the program ended by itself."""
    menu = wait_for(lambda: proc.poll() is not None or window(MENU), ENDED_WITHIN)
    if proc.poll() is not None:
        return
    if not menu:
        raise Failure(f"{what}: neither a main menu nor an end")
    run("xdotool", "windowactivate", "--sync", menu[0], check=False)
    run("xdotool", "key", "Return")
    drill = wait_for(lambda: proc.poll() is not None or window(EXERCISE_1), ENDED_WITHIN)
    if proc.poll() is not None:
        return
    if not drill:
        raise Failure(f"{what}: exercise 1 did not open, and the program did not end")
    run("wmctrl", "-c", EXERCISE_1, check=False)
    if not wait_for(lambda: proc.poll() is not None or not window(EXERCISE_1), ENDED_WITHIN):
        raise Failure(f"{what}: exercise 1 does not answer its close")


def one(binary, workdir, name, kind, value, may_start):
    log(f"{name}")
    err_path = os.path.join(workdir, name.replace(" ", "_") + ".err")
    with open(err_path, "w") as err:
        proc = subprocess.Popen([binary, "-platform", "xcb"], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=err,
                                preexec_fn=limited(kind, value))
    try:
        if may_start:
            answers(proc, name)
        else:
            try:
                proc.wait(timeout=ENDED_WITHIN)
            except subprocess.TimeoutExpired:
                raise Failure(f"{name}: still running after {ENDED_WITHIN:.0f} s")
        if proc.poll() is None:
            log(f"{name}: started and answered")
            return
        said = open(err_path).read().strip().splitlines()
        if proc.returncode == 0 or not said:
            raise Failure(f"{name}: ended with {proc.returncode} and said "
                          f"{said[-1] if said else 'nothing'}")
        log(f"{name}: ended with {proc.returncode}: {said[-1]}")
    finally:
        stop(proc, "rivek")


def server_gone(binary, workdir):
    """A bare X server of its own, stopped once the About box shows."""
    log("the X server gone")
    err_path = os.path.join(workdir, "server_gone.err")
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1024x768x24", "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    proc = None
    try:
        with os.fdopen(read_end) as number:
            display = ":" + number.readline().strip()
        env = dict(os.environ, DISPLAY=display)
        if env.get("ASAN_OPTIONS"):
            # Fontconfig is built without frame pointers: only a full stack
            # reaches the frame that the leak suppression names.
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        with open(err_path, "w") as err:
            proc = subprocess.Popen([binary, "-platform", "xcb"], env=env,
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=err)
        shown = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--name", "About Rivek"], env=env, capture_output=True,
            timeout=5).stdout.strip(), SHOWN_WITHIN)
        if not shown:
            raise Failure(f"the X server gone: the About box did not show (the program "
                          f"{'ended with ' + str(proc.returncode) if proc.poll() is not None else 'runs'}"
                          f", said: {open(err_path).read()!r})")
        stop(xvfb, "Xvfb")
        try:
            proc.wait(timeout=ENDED_WITHIN)
        except subprocess.TimeoutExpired:
            raise Failure(f"the X server gone: still running after {ENDED_WITHIN:.0f} s")
        said = open(err_path).read()
        if proc.returncode == 0 or "X11" not in said or "Sanitizer" in said:
            raise Failure(f"the X server gone: ended with {proc.returncode}, said:\n{said}")
        log(f"the X server gone: ended with {proc.returncode}")
    finally:
        stop(proc, "rivek")
        stop(xvfb, "Xvfb")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("binary")
    parser.add_argument("--sanitized", action="store_true")
    parser.add_argument("--workdir", default=None)
    args = parser.parse_args()
    workdir = args.workdir or tempfile.mkdtemp(prefix="rivek-resources-")
    os.makedirs(workdir, exist_ok=True)
    binary = os.path.abspath(args.binary)
    try:
        missing = [name for name in ("Xvfb", "openbox", "xdotool", "wmctrl", "setxkbmap")
                   if shutil.which(name) is None]
        if missing:
            raise Unavailable("missing programs: " + ", ".join(missing))
        desktop.arm_deadline(120)
        with desktop.PrivateSession(), desktop.XServer(workdir, "1280x1024x24"):
            for name, (kind, value, may_start) in CASES.items():
                if args.sanitized and kind in UNSANITIZABLE:
                    log(f"{name}: not with the sanitizers")
                    continue
                one(binary, workdir, name, kind, value, may_start)
        server_gone(binary, workdir)
    except Unavailable as why:
        log(f"{'FAILED' if desktop.on_ci() else 'SKIPPED'}: {why}")
        return 1 if desktop.on_ci() else desktop.SKIPPED
    except (Failure, desktop.Deadline) as why:
        log(f"FAILED: {why}")
        return 1
    finally:
        desktop.signal.alarm(0)
    log("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
