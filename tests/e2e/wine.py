#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The Windows build under Wine, in an X server of its own with openbox, as
a learner meets it: the About box, then the main menu; exercise 1 with
Listen where Wine has no sound (said once in a message), the mapped keys
typed, a wrong answer's message, Close, End. Then the installer, run
silently; the installed program started without the build's DLLs, its
Listen heard in a PulseAudio null sink of the run's own and cut off by a
typed key; and the uninstaller, which must leave the Program Files and the
Start menu as they were.

Wine's windows have no accessibility tree that reaches the host: the run
tells the windows apart by their titles (wmctrl), types through XTEST
(xdotool) and reads back what a box holds through the clipboard, which Wine
shares with X (Ctrl+C in a line edit or in a message box, then xclip).

Every run has a Wine prefix of its own, made afresh in the work folder; the
run stops only what it started, its prefix's wineserver included.

Usage: wine.py --workdir DIR --wine WINE --objdump OBJDUMP --dll-dirs A|B
               --installer SETUP.EXE PROGRAM.EXE
Exit codes: 0 passed, 1 failed, 77 skipped (only off CI, when the machine
lacks what the run needs).
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import desktop
import lesson as L
from lesson import keys_for
from desktop import Failure, Unavailable, log, run, stop, wait_until
from sound import SoundServer
from speech import Recording, cut_off

NEEDED = ("Xvfb", "openbox", "xdotool", "xprop", "wmctrl", "setxkbmap", "xclip")
EXERCISE1 = L.exercise_title(1)
# Every letter the key map makes, both cases.
MAPPED = "áéíóöőúüű ÁÉÍÓÖŐÚÜŰ"
# Wine's own Windows DLLs: what a Windows system brings.
WINE_DLLS = ("/usr/lib/x86_64-linux-gnu/wine/x86_64-windows", "/usr/lib/wine/x86_64-windows")
INSTALLED = r"C:\Program Files\Rivek"
# Listen's news, once, where no sound can be played.
NO_VOICE = "No Hungarian voice or no sound output was found"
# What the Hungarian voice reads, beside rivek.exe.
VOICE_DATA = ("phontab", "phondata", "phonindex", "intonations", "hu_dict", "lang/urj/hu")
# Where Apps & features finds the uninstaller, for all users and for one.
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rivek"
USER_UNINSTALL_KEY = "HKCU" + UNINSTALL_KEY[4:]
# Keys an installer may leave with the vendor's name.
VENDOR_KEYS = tuple(f"{root}\\Software\\{name}" for root in ("HKLM", "HKCU")
                    for name in ("Rivek! developers", "Rivek"))
# A registry key of the program's own, as the prefix's registry files write
# them (one backslash doubled).
OWN_KEYS = r"\\\\(Rivek|Rivek! developers)(\\\\|\])"
ENTRY_VALUES = ("DisplayName", "DisplayVersion", "Publisher", "EstimatedSize", "InstallLocation",
                "UninstallString", "QuietUninstallString", "DisplayIcon", "NoModify", "NoRepair")
START_MENU = "ProgramData/Microsoft/Windows/Start Menu/Programs"


def check(condition, what):
    if not condition:
        raise Failure(what)


def step(text):
    log(f"-- {text}")


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class Wine:
    """A Wine prefix of this run's own, and the programs started in it."""

    def __init__(self, wine, workdir, dll_dirs):
        self.wine = wine
        self.prefix = os.path.join(workdir, "prefix")
        self.workdir = workdir
        server = os.path.join(os.path.dirname(os.path.realpath(wine)), "wineserver")
        self.server = server if os.access(server, os.X_OK) else shutil.which("wineserver")
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        # Wine hands QT_ variables on as WINEQT_ ones only; none of the host's
        # may reach the program.
        for name in list(self.env):
            if name.startswith(("WINEQT_", "WINEPATH")):
                del self.env[name]
        self.build_path = ";".join(windows_path(d) for d in dll_dirs)
        self.proc = None

    def __enter__(self):
        if os.path.exists(self.prefix):
            shutil.rmtree(self.prefix)
        step("a fresh Wine prefix")
        made = self.call("wineboot", "--init")
        if made.returncode != 0:
            raise Failure(f"wineboot --init ended with {made.returncode}: {made.stderr.strip()}")
        return self

    def __exit__(self, *exc):
        stop(self.proc, "the program")
        # The prefix's own server, and with it every Wine process of this run.
        subprocess.run([self.server, "-k"], env=self.env, timeout=30, check=False)
        return False

    def settle(self):
        """Waits until every process in the prefix has ended."""
        subprocess.run([self.server, "-w"], env=self.env, timeout=120, check=True)

    def call(self, *argv, timeout=120):
        """Runs a Windows program to its end and that of all it started."""
        result = subprocess.run([self.wine, *argv], env=self.env, timeout=timeout,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True)
        self.settle()
        return result

    def start(self, program, from_build):
        env = dict(self.env)
        if from_build:
            env["WINEPATH"] = self.build_path
        self.proc = subprocess.Popen([self.wine, program], env=env, stdin=subprocess.DEVNULL,
                                     stdout=open(os.path.join(self.workdir, "program.out"), "a"),
                                     stderr=subprocess.STDOUT)
        log(f"started {program}, pid {self.proc.pid}")

    def exited(self, timeout=30):
        try:
            code = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s")
        self.proc = None
        return code

    def registry(self, key):
        """The values under a registry key, or None where there is no such key."""
        result = self.call("reg", "query", key)
        return result.stdout if result.returncode == 0 else None

    def drive_c(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def audio(self, driver):
        """Wine's sound driver from now on: "" for none, "pulse" for PulseAudio."""
        made = self.call("reg", "add", r"HKCU\Software\Wine\Drivers", "/v", "Audio", "/d",
                         driver, "/f")
        check(made.returncode == 0, f"Wine's sound driver not set: {made.stderr.strip()}")


class Screen:
    """The windows as the window manager lists them, and the keyboard."""

    def __init__(self, workdir):
        self.workdir = workdir

    def windows(self):
        listed = []
        for line in run("wmctrl", "-l", check=False).splitlines():
            found = re.match(r"^(0x[0-9a-f]+)\s+-?\d+\s+\S+ (.*)$", line)
            if found:
                listed.append(found.groups())
        return listed

    def titled(self, title):
        return [wid for wid, shown in self.windows() if shown == title]

    def describe(self):
        return "windows: " + ", ".join(repr(t) for _, t in self.windows())

    def window(self, title, count=1):
        """Waits for count windows of that title, and makes the last active."""
        ids = wait_until(lambda: len(self.titled(title)) == count and self.titled(title),
                         f"{count} window(s) titled {title!r}", timeout=30,
                         describe=self.describe)
        return ids[-1]

    def gone(self, title):
        wait_until(lambda: not self.titled(title), f"the window {title!r} to close",
                   describe=self.describe)

    def active(self, wid):
        """Waits until the window has the focus; the window manager gives it
        to a new window, so this only checks it did."""
        def focused():
            shown = run("xdotool", "getactivewindow", check=False).strip()
            return shown and int(shown) == int(wid, 16)
        wait_until(focused, f"window {wid} to have the focus", describe=self.describe)

    def key(self, *keys):
        run("xdotool", "key", "--delay", "80", *keys)

    def type(self, text):
        run("xdotool", "type", "--delay", "60", "--", keys_for(text), timeout=60)

    def clipboard(self):
        return run("xclip", "-o", "-selection", "clipboard", check=False, timeout=5)

    def set_clipboard(self, text):
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text, text=True,
                       timeout=5, check=True)

    def copied(self, keys, condition, what):
        """Presses the keys that copy, until the clipboard meets condition."""
        def attempt():
            self.key(*keys)
            time.sleep(0.2)
            return condition(self.clipboard())
        wait_until(attempt, what, interval=0.3,
                   describe=lambda: f"the clipboard holds {self.clipboard()!r}; "
                                    + self.describe())

    def screenshot(self, name):
        subprocess.run(["import", "-window", "root", os.path.join(self.workdir, name)],
                       timeout=20, check=False)


def answer_box_holds(s, text):
    """Selects all in the answer box, copies, and waits for the text."""
    s.set_clipboard("(nothing copied)")
    s.copied(("ctrl+a", "ctrl+c"), lambda held: held == text, f"the answer box to hold {text!r}")


def start_up(s):
    step("start-up: the About box, then the main menu")
    s.window(L.ABOUT_TITLE)
    menu = s.window(L.MENU_TITLE)
    s.gone(L.ABOUT_TITLE)
    s.window(L.BACKGROUND_TITLE)
    s.active(menu)
    return menu


def exercise1(s):
    step("exercise 1 from the main menu (Alt+1), Start (Alt+S)")
    s.key("alt+1")
    drill = s.window(EXERCISE1)
    s.gone(L.MENU_TITLE)
    s.active(drill)
    s.key("alt+s")
    # The answer box takes the keys once Start has given it the focus.
    s.set_clipboard("(nothing copied)")
    s.copied(("ctrl+a", "x", "ctrl+a", "ctrl+c"), lambda held: held == "x",
             "the answer box to take the keys")

    step("Listen (F5) with no sound to be had says so once, and the window goes on")
    s.key("F5")
    box = s.window(EXERCISE1, count=2)
    s.active(box)
    s.set_clipboard("(nothing copied)")
    s.copied(("ctrl+c",), lambda held: NO_VOICE in held, f"the message {NO_VOICE!r}")
    s.key("Return")
    s.window(EXERCISE1, count=1)
    s.active(drill)
    s.key("F5")
    time.sleep(1.5)
    check(len(s.titled(EXERCISE1)) == 1, "Listen said a second time that there is no sound")

    step("the mapped keys give every accented letter")
    s.key("ctrl+a", "BackSpace")
    s.type(MAPPED)
    answer_box_holds(s, MAPPED)

    step("a wrong answer: the message box, over the exercise, in its title")
    s.key("ctrl+a", "BackSpace")
    s.type("rossz")
    s.key("Return")
    box = s.window(EXERCISE1, count=2)
    s.active(box)
    s.set_clipboard("(nothing copied)")
    # A message box copies its title and text on Ctrl+C.
    s.copied(("ctrl+c",), lambda held: L.WRONG in held, f"the message {L.WRONG!r}")
    s.key("Return")
    s.window(EXERCISE1, count=1)
    s.active(drill)
    answer_box_holds(s, "rossz")

    step("Close (Alt+E) goes back to the main menu")
    s.key("alt+e")
    menu = s.window(L.MENU_TITLE)
    s.gone(EXERCISE1)
    s.active(menu)


def end(s, wine):
    step("End (Alt+E) ends the program")
    s.key("alt+e")
    code = wine.exited()
    check(code == 0, f"the program ended with {code}, expected 0")
    s.gone(L.BACKGROUND_TITLE)


def tree(root):
    """Every file and folder below root, relative to it."""
    found = set()
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def imports(objdump, path):
    shown = run(objdump, "-p", path)
    return re.findall(r"^\s*DLL Name: (\S+)", shown, re.MULTILINE)


def check_dlls(objdump, installed):
    """Each DLL the installed files ask for is installed beside them, or is
    one that Windows brings."""
    step("every DLL the program and its plug-ins load is installed or Windows' own")
    system = set()
    for folder in WINE_DLLS:
        if os.path.isdir(folder):
            system.update(name.lower() for name in os.listdir(folder))
    check(system, f"none of Wine's DLLs found in {WINE_DLLS}")
    binaries = [os.path.join(folder, name) for folder, _, files in os.walk(installed)
                for name in files if name.lower().endswith((".exe", ".dll"))]
    shipped = {os.path.basename(path).lower() for path in binaries}
    for name in ("qt6core.dll", "qt6gui.dll", "qt6widgets.dll", "qwindows.dll",
                 "qwindowsvistastyle.dll", "libstdc++-6.dll", "libgcc_s_seh-1.dll",
                 "libwinpthread-1.dll", "libespeak-ng-1.dll", "rivek.exe"):
        check(name in shipped, f"the installation lacks {name}: it has {sorted(shipped)}")
    data = os.path.join(installed, "bin", "espeak-ng-data")
    for name in VOICE_DATA:
        check(os.path.isfile(os.path.join(data, *name.split("/"))),
              f"the installation lacks the Hungarian voice's {name}: bin/espeak-ng-data "
              f"holds {sorted(tree(data)) if os.path.isdir(data) else 'nothing'}")
    for path in binaries:
        if os.path.basename(path).lower() == "uninstall.exe":
            continue
        for dll in imports(objdump, path):
            name = dll.lower()
            check(name in shipped or name in system or name.startswith("api-ms-win-"),
                  f"{os.path.relpath(path, installed)} loads {dll}, which is neither "
                  f"installed nor part of Windows")


def shortcut_target(link):
    """The path a Windows shortcut (.lnk) points to, as the text it holds."""
    with open(link, "rb") as f:
        data = f.read()
    texts = re.findall(rb"[ -~]{6,}", data) + [
        t.decode("utf-16-le").encode() for t in re.findall(rb"(?:[ -~]\x00){6,}", data)]
    return [t.decode() for t in texts]


def registry_traces(wine):
    """The lines of the prefix's registry files that name the program's
    own keys; Wine writes them out as its server ends."""
    wine.settle()
    traces = []
    for name in ("system.reg", "user.reg"):
        with open(os.path.join(wine.prefix, name), encoding="utf-8", errors="replace") as f:
            traces += [line.strip() for line in f
                       if line.startswith("[") and re.search(OWN_KEYS, line, re.IGNORECASE)]
    return traces


def files_outside_temp(wine):
    """Every file and folder of the prefix's drive C, but the temporary ones."""
    return {path for path in tree(wine.drive_c())
            if not re.search(r"(^|/)(Temp|temp)(/|$)", path)}


def entry_values(wine, key):
    """An Apps & features entry's values by name, or None without it."""
    shown = wine.registry(key)
    if shown is None:
        return None
    return dict(re.findall(r"^\s+(\S+)\s+REG_\w+\s+(.*?)\s*$", shown, re.MULTILINE))


def check_entry(values, folder, mode):
    """The entry holds what Apps & features shows and how it uninstalls."""
    check(values is not None, f"no Apps & features entry for the {mode} installation")
    for name in ENTRY_VALUES:
        check(values.get(name), f"the Apps & features entry lacks {name}: {values}")
    check(values["DisplayName"] == "Rivek!", f"the entry's name is {values['DisplayName']!r}")
    check(values["InstallLocation"].lower() == folder.lower(),
          f"the entry's InstallLocation is {values['InstallLocation']!r}, not {folder!r}")
    check(int(values["EstimatedSize"], 16) > 1000,
          f"the entry's EstimatedSize is {values['EstimatedSize']} KB")
    check(values["QuietUninstallString"].endswith("/S"),
          f"the quiet uninstall does not ask for silence: {values['QuietUninstallString']!r}")


def listen_installed(s):
    """Exercise 1's item heard through Wine's sound, cut off by a typed key."""
    step("exercise 1: Listen (F5) is heard, and a typed key silences it")
    s.key("alt+1")
    drill = s.window(EXERCISE1)
    s.active(drill)
    s.key("alt+s")
    s.set_clipboard("(nothing copied)")
    s.copied(("ctrl+a", "x", "ctrl+a", "ctrl+c"), lambda held: held == "x",
             "the answer box to take the keys")
    s.key("End")
    recording = Recording()
    try:
        cut_off(s, recording, ("y",), "a typed key")
    finally:
        recording.close()
    answer_box_holds(s, "xy")
    s.key("alt+e")
    s.window(L.MENU_TITLE)
    s.gone(EXERCISE1)


def installer(s, wine, objdump, setup):
    program_files = wine.drive_c("Program Files")
    start_menu = wine.drive_c(*START_MENU.split("/"))
    before = files_outside_temp(wine)
    check(not registry_traces(wine), f"the fresh prefix has keys of the program's own: "
                                     f"{registry_traces(wine)}")

    # The second time over the first, as a learner installs a new version:
    # the installer removes the old installation first.
    for which in ("first", "second"):
        step(f"the installer for all users, silently (/S), the {which} time")
        code = wine.call(windows_path(setup), "/S").returncode
        check(code == 0, f"the installer ended with {code}")
    installed = wine.drive_c("Program Files", "Rivek")
    check(os.path.isfile(os.path.join(installed, "bin", "rivek.exe")),
          f"no bin/rivek.exe under {installed}: Program Files holds "
          f"{sorted(tree(program_files))}")
    # One shortcut, no folder of its own and no Uninstall shortcut.
    link = os.path.join(start_menu, "Rivek!.lnk")
    check(os.path.isfile(link), f"no Start menu entry {link}; the Start menu has "
                                f"{sorted(tree(start_menu))}")
    check(not os.path.exists(os.path.join(start_menu, "Rivek!")),
          "the Start menu has a folder Rivek!")
    check(any(t.lower().endswith(r"rivek\bin\rivek.exe") for t in shortcut_target(link)),
          f"the Start menu entry does not point to the program: {shortcut_target(link)}")
    # Qt's own texts in the interface's languages, where a deployed Qt looks.
    for language in ("de", "hu"):
        qm = os.path.join(installed, "bin", "translations", f"qtbase_{language}.qm")
        check(os.path.isfile(qm), f"the installation lacks Qt's translation {qm}")
    check_entry(entry_values(wine, UNINSTALL_KEY), INSTALLED, "all-users")
    check(entry_values(wine, USER_UNINSTALL_KEY) is None,
          "the installation for all users has a per-user entry too")
    check_dlls(objdump, installed)

    step("the installed program, without the build's DLLs, speaks into a sound server")
    with SoundServer(wine.workdir):
        wine.env.update(PULSE_SERVER=os.environ["PULSE_SERVER"],
                        PULSE_COOKIE=os.environ["PULSE_COOKIE"])
        wine.audio("pulse")
        wine.start(INSTALLED + r"\bin\rivek.exe", from_build=False)
        start_up(s)
        listen_installed(s)
        end(s, wine)
        wine.settle()

    step("the uninstaller, silently (/S)")
    code = wine.call(INSTALLED + r"\Uninstall.exe", "/S").returncode
    check(code == 0, f"the uninstaller ended with {code}")
    check_nothing_left(wine, before, "the uninstaller for all users")

    step("the installer for the current user only, silently (/S /CurrentUser)")
    code = wine.call(windows_path(setup), "/S", "/CurrentUser").returncode
    check(code == 0, f"the per-user installer ended with {code}")
    check(entry_values(wine, UNINSTALL_KEY) is None,
          "the per-user installation wrote an entry for all users")
    values = entry_values(wine, USER_UNINSTALL_KEY)
    check(values is not None, "no per-user Apps & features entry")
    folder = values.get("InstallLocation", "")
    check("\\users\\" in folder.lower() and "program files" not in folder.lower(),
          f"the per-user installation went to {folder!r}")
    check_entry(values, folder, "per-user")
    added = files_outside_temp(wine) - before
    check(any(p.endswith("rivek.exe") for p in added),
          f"the per-user installation put no rivek.exe: {sorted(added)}")
    check(any(p.endswith("Start Menu/Programs/Rivek!.lnk") and "/users/" in "/" + p
              for p in added), f"no Start menu entry of the user's own: {sorted(added)}")
    check(not os.path.exists(os.path.join(installed, "bin", "rivek.exe")),
          "the per-user installation went to Program Files")

    step("its uninstaller as Apps & features runs it (QuietUninstallString)")
    quiet = values["QuietUninstallString"]
    found = re.match(r'^"([^"]+)"\s*(.*)$', quiet)
    check(found, f"the quiet uninstall string is not a quoted program: {quiet!r}")
    code = wine.call(found.group(1), *found.group(2).split()).returncode
    check(code == 0, f"the per-user uninstaller ended with {code}")
    check_nothing_left(wine, before, "the per-user uninstaller")


def check_nothing_left(wine, before, who):
    """No file, shortcut or registry key of the program's is left."""
    left = sorted(files_outside_temp(wine) - before)
    check(not left, f"{who} left: {left}")
    for key in (UNINSTALL_KEY, USER_UNINSTALL_KEY) + VENDOR_KEYS:
        check(wine.registry(key) is None, f"{who} left the registry key {key}")
    traces = registry_traces(wine)
    check(not traces, f"{who} left in the registry: {traces}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--workdir", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--dll-dirs", required=True)
    parser.add_argument("--installer", required=True)
    parser.add_argument("--timeout", type=float, default=360)
    args = parser.parse_args()
    os.makedirs(args.workdir, exist_ok=True)
    try:
        desktop.arm_deadline(args.timeout)
        missing = [n for n in NEEDED if shutil.which(n) is None]
        if missing:
            raise Unavailable("missing programs: " + ", ".join(missing)
                              + " (scripts/setup.sh --tests installs them)")
        for path in (args.program, args.installer):
            if not os.path.isfile(path):
                raise Failure(f"no {path}: build it, and the installer with cpack")
        with desktop.XServer(args.workdir, "1280x1024x24"), \
                Wine(args.wine, args.workdir, args.dll_dirs.split("|")) as wine:
            s = Screen(args.workdir)
            # The build's program meets no sound at all, whatever the machine has.
            wine.audio("")
            try:
                wine.start(windows_path(os.path.abspath(args.program)), from_build=True)
                start_up(s)
                exercise1(s)
                end(s, wine)
                wine.settle()
                installer(s, wine, args.objdump, os.path.abspath(args.installer))
            except BaseException:
                s.screenshot("failure.png")
                log(s.describe())
                raise
        shutil.rmtree(os.path.join(args.workdir, "prefix"), ignore_errors=True)
    except Unavailable as why:
        if desktop.on_ci():
            log(f"FAILED: {why}")
            return 1
        log(f"SKIPPED: {why}")
        return desktop.SKIPPED
    except (Failure, desktop.Deadline, subprocess.SubprocessError) as why:
        log(f"FAILED: {why}")
        return 1
    finally:
        signal.alarm(0)
    log("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
