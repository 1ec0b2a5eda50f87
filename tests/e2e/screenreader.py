# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""A real screen reader on the private desktop: Orca speaking through a
speech-dispatcher of its own (espeak-ng into a null sound sink), both with a
private home, and what Orca spoke read from its debug log.

Orca refuses to start while another process of the user is named "orca",
and names itself so: started here, it takes a name of its own and looks for
no other copy, since any other Orca reads another bus. Only the processes
started here are stopped, by their id.
"""

import os
import re
import shutil
import subprocess
import sys
import threading
import time
import tty
from datetime import datetime

from desktop import Failure, Unavailable, log, patience, stop, wait_until

ORCA = "/usr/bin/orca"
# What a wait gives the program and Orca while Orca runs: a key that Qt's
# accessibility bridge holds while a loaded Orca is slow to answer for it
# ("keyEventError NoReply") comes well past D-Bus's 25 s.
READER_PATIENCE = 60
PROCESS_NAME = "rivek-reader"
NEEDED = ("speech-dispatcher", "espeak-ng", "pulseaudio", "pactl")

# Orca's launcher run as a module, its own name and its search for other
# copies replaced.
LAUNCHER = r"""
import faulthandler, importlib.machinery, importlib.util, signal, sys
faulthandler.register(signal.SIGUSR1)  # its stacks, to see where it hangs
name, path = sys.argv[1], sys.argv[2]
sys.argv = ["orca"] + sys.argv[3:]
loader = importlib.machinery.SourceFileLoader("orca_launcher", path)
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
named = launcher.setProcessName
launcher.setProcessName = lambda _orca: named(name)
launcher.otherOrcas = lambda: []
sys.exit(launcher.main())
"""

# "12:34:56.789012 - SPEECH OUTPUT: 'text' voice=uppercase{...}", a key's
# echo with a blank before its voice.
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(\{.*)?$")
# A text of more than one line goes on in indented lines, the last one
# ending as above.
SPOKEN_BEGUN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)$")
SPOKEN_END = re.compile(r"^ +(.*)'(?: voice=\w+)? ?(\{.*)?$")
# What Say All reads, piece by piece: "12:34:56.789012 - DEFAULT SAY ALL:
# [text | Answer] 'text' (0-16, current: 0)".
SAY_ALL = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - DEFAULT SAY ALL: \[.*?\] '(.*)' \(\d+-\d+, current")
# How far Say All has spoken, word by word, and moved the caret along:
# "SPEECH DISPATCHER: Got mark 20:23 / 16-23", the word's offsets in the text.
SPEECH_MARK = re.compile(r"SPEECH DISPATCHER: Got mark \d+:(\d+) / ")
# The language Orca asks a voice for, logged just before the text it is for,
# and the line of a text object it reads.
VOICE = re.compile(r"SPEECH GENERATOR: \w+ voice requested with language='([^']*)'")
LINE_READ = re.compile(r"GENERATION TIME: [\d.]+ +----> +currentLineText=\[(.*)\]$")

# How far Orca has come with the events it is given: each object event is
# queued, then dequeued and handled between "vvvvv PROCESS" and "^^^^^
# PROCESS" (a key is handled so at once), and after each it logs where it
# holds the focus to be: "EVENT MANAGER: locusOfFocus: [text | Answer]
# activeScript: <...>". In a flood it drops what it will not say from its
# queue: "EVENT MANAGER: 68 events pruned. New size: 1".
QUEUED = re.compile(r" - EVENT MANAGER: Queueing ")
DEQUEUED = re.compile(r" - EVENT MANAGER: Dequeued ")
PRUNED = re.compile(r" - EVENT MANAGER: (\d+) events pruned\. ")
HANDLING = re.compile(r"^vvvvv PROCESS ")
HANDLED = re.compile(r"^\^\^\^\^\^ PROCESS ")
LOCUS = re.compile(r" - EVENT MANAGER: locusOfFocus: \[(.*?) \| (.*)\] activeScript: ")

# What Orca's key echo says for the keys that open and leave windows.
KEY_ECHO = re.compile(r"((left|right) )?(alt|shift|control|tab|return)\s*|\w", re.IGNORECASE)

SPEECHD_CONF = """LogLevel 3
LogDir "{logs}"
DefaultVolume 100
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""


def with_screen_reader(s, body):
    """Runs body(reader) with Orca and its speech on the private desktop, the
    program started afresh after Orca, as a learner who has Orca running
    opens it. Every wait meanwhile is as patient as a loaded Orca needs."""
    from sound import SoundServer
    stop(s.proc, "rivek")  # not read by Orca while it starts: it would read a closing window
    with (SoundServer(s.workdir) as sound, ScreenReader(s.workdir, sound) as reader,
          patience(READER_PATIENCE)):
        s.start()
        try:
            return body(reader)
        finally:
            stop(s.proc, "rivek")


class Utterance:
    def __init__(self, at, text):
        self.at = at  # the wall clock, in seconds since the epoch
        self.text = text

    def __repr__(self):
        return repr(self.text)


class ScreenReader:
    """Orca and its speech server, from start to stop; spoken() gives what
    Orca has said so far, in order."""

    def __init__(self, workdir, sound_server):
        self.workdir = workdir
        self.sound = sound_server
        self.home = os.path.join(workdir, "reader-home")
        self.log_path = os.path.join(workdir, "orca-debug.log")
        self.speechd = None
        self.orca = None
        self.utterances = []
        self.lines_read = []  # (text, the language Orca asked its voice for) of text objects
        self.queued = 0  # object events Orca has queued, and taken from its queue
        self.dequeued = 0
        self.handling = 0  # events and keys Orca is in the middle of
        self.locus = None  # (role, name) of where Orca holds the focus to be
        self.lock = threading.Lock()
        self.reader = None
        self._master = None
        self._slave = None

    def __enter__(self):
        missing = [name for name in NEEDED if shutil.which(name) is None]
        if missing or not os.path.exists(ORCA):
            raise Unavailable("missing programs: " + ", ".join(missing or ["orca"])
                              + " (scripts/setup.sh --tests installs them)")
        shutil.rmtree(self.home, ignore_errors=True)
        runtime = os.path.join(self.home, "run")
        for sub in ("config/speech-dispatcher/modules", "data", "cache", "logs"):
            os.makedirs(os.path.join(self.home, sub), exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        config = os.path.join(self.home, "config", "speech-dispatcher")
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(logs=os.path.join(self.home, "logs")))
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf",
                    os.path.join(config, "modules"))
        socket = os.path.join(runtime, "speechd.sock")
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=runtime,
                   SPEECHD_ADDRESS=f"unix_socket:{socket}", LANG="C.UTF-8")
        env.pop("PYTHONPATH", None)
        self.speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--log-dir", os.path.join(self.home, "logs"),
             "--pid-file", os.path.join(self.home, "speechd.pid")],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.workdir, "speech-dispatcher.log"), "w"))
        log(f"speech-dispatcher at {socket}, pid {self.speechd.pid}")
        try:
            wait_until(lambda: os.path.exists(socket) or self.speechd.poll() is not None,
                       "speech-dispatcher to open its socket")
            if self.speechd.poll() is not None:
                raise Failure(f"speech-dispatcher ended at start-up ({self.speechd.returncode})")
            self._start_orca(env)
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start_orca(self, env):
        # On a terminal, Orca writes each line of its log as it comes.
        # Held open here too: a terminal with no writer left reads as an error.
        self._master, self._slave = os.openpty()
        tty.setraw(self._slave)
        self.orca = subprocess.Popen(
            [sys.executable, "-c", LAUNCHER, PROCESS_NAME, ORCA, "--debug-file",
             os.ttyname(self._slave)],
            env=env, cwd=self.home, stdin=subprocess.DEVNULL,
            stdout=open(os.path.join(self.workdir, "orca.out"), "w"), stderr=subprocess.STDOUT)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        log(f"Orca as {PROCESS_NAME}, pid {self.orca.pid}")
        wait_until(lambda: self._started(), "Orca to start", timeout=60)

    def _started(self):
        if self.orca.poll() is not None:
            raise Failure(f"Orca ended at start-up ({self.orca.returncode}); see orca.out")
        return self.spoken(r"Screen reader on\.?")

    def _read(self):
        language = ""
        pending = b""
        begun = None  # (time, text) of an utterance whose end is still to come
        with open(self.log_path, "wb") as out:
            while True:
                try:
                    chunk = os.read(self._master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                out.write(chunk)
                out.flush()
                pending += chunk
                *lines, pending = pending.split(b"\n")
                for raw in lines:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    if begun is not None and line.startswith(" "):
                        end = SPOKEN_END.match(line)
                        if not end:
                            begun = (begun[0], f"{begun[1]}\n{line.strip()}")
                            continue
                        with self.lock:
                            self.utterances.append(Utterance(_today_at(begun[0]),
                                                             f"{begun[1]}\n{end.group(1)}"))
                        begun = None
                        continue
                    begun = None
                    if self._progress(line):
                        continue
                    voice = VOICE.search(line)
                    if voice:
                        language = "" if voice.group(1) == "None" else voice.group(1)
                        continue
                    read = LINE_READ.search(line)
                    if read:
                        with self.lock:
                            self.lines_read.append((read.group(1), language))
                        continue
                    # Say All's word marks are no speech of their own.
                    if SPEECH_MARK.search(line):
                        continue
                    said = SPOKEN.match(line) or SAY_ALL.match(line)
                    if said:
                        with self.lock:
                            self.utterances.append(Utterance(_today_at(said.group(1)),
                                                             said.group(2)))
                        continue
                    started = SPOKEN_BEGUN.match(line)
                    if started:
                        begun = (started.group(1), started.group(2))

    def _progress(self, line):
        """Takes in a line of how far Orca has come; says whether it was one."""
        with self.lock:
            if QUEUED.search(line):
                self.queued += 1
            elif DEQUEUED.search(line):
                self.dequeued += 1
            elif PRUNED.search(line):
                self.dequeued += int(PRUNED.search(line).group(1))
            elif HANDLING.match(line):
                self.handling += 1
            elif HANDLED.match(line):
                self.handling = max(0, self.handling - 1)
            else:
                locus = LOCUS.search(line)
                if not locus:
                    return False
                self.locus = (locus.group(1), locus.group(2))
            return True

    def __exit__(self, *exc):
        stop(self.orca, "Orca")
        stop(self.speechd, "speech-dispatcher")
        if self._slave is not None:
            os.close(self._slave)  # the reader's read ends
            self._slave = None
        if self.reader:
            self.reader.join(timeout=5)
        if self._master is not None:
            os.close(self._master)
            self._master = None
        return False

    # -- what was said

    def mark(self):
        """A place in what was said, for since()."""
        with self.lock:
            return len(self.utterances)

    def languages_of(self, text):
        """The languages Orca asked for when it read text as a line of a text object."""
        with self.lock:
            return [language for line, language in self.lines_read if line == text]

    def since(self, mark):
        with self.lock:
            return list(self.utterances[mark:])

    def spoken(self, pattern, mark=0):
        """The first utterance since mark that matches the pattern in whole."""
        expression = re.compile(pattern) if isinstance(pattern, str) else pattern
        for u in self.since(mark):
            if expression.fullmatch(u.text):
                return u
        return None

    def hear(self, pattern, mark, what, timeout=None):
        """Waits for an utterance since mark that matches; gives it."""
        return wait_until(lambda: self.spoken(pattern, mark), what, timeout=timeout,
                          describe=lambda: "Orca said: " + repr(self.since(mark)))

    def caught_up(self):
        """Whether Orca has handled every event it was given, so that all it
        says of them is in its log; an event still on its way to Orca is not
        counted: wait first for what the program reports."""
        with self.lock:
            return self.queued == self.dequeued and self.handling == 0

    def catch_up(self, what="Orca to handle the events it was given", timeout=None):
        wait_until(self.caught_up, what, timeout=timeout,
                   describe=lambda: f"Orca queued {self.queued}, took {self.dequeued}, "
                   f"is handling {self.handling}")

    def follow_focus(self, role, name, timeout=None):
        """Waits until Orca holds the focus to be on the control the program
        says has it, and has handled all it was given meanwhile."""
        wait_until(lambda: self.locus == (role, name) and self.caught_up(),
                   f"Orca to take the focus on {role} {name!r}", timeout=timeout,
                   describe=lambda: f"Orca holds the focus on {self.locus}")

    def quiet(self, seconds=0.8, timeout=None):
        """Waits until Orca has said nothing for a while, and has handled
        every event it was given: a loaded Orca can be silent over a long
        queue."""
        end = time.monotonic() + (timeout or READER_PATIENCE)
        while time.monotonic() < end:
            count = self.mark()
            time.sleep(seconds)
            if self.mark() == count and self.caught_up():
                return
        raise Failure(f"Orca did not fall quiet within {timeout or READER_PATIENCE} s")


# Orca's default rate is speech-dispatcher's 0, which its espeak-ng module
# speaks at this many words a minute ("EspeakNormalRate").
DEFAULT_WORDS_A_MINUTE = 170
# A key's echo ("return ", "a acute "): the learner's own key, not the program's speech.
ECHO = re.compile(r".* $")


def speech_seconds(utterances):
    """How long espeak-ng takes to say what the program had said, key echoes
    left out, at Orca's default rate: a length of speech, not of time."""
    text = " ".join(u.text for u in utterances if not ECHO.fullmatch(u.text)).strip()
    if not text:
        return 0.0
    wav = subprocess.run(["espeak-ng", "-s", str(DEFAULT_WORDS_A_MINUTE), "--stdout", text],
                         check=True, capture_output=True).stdout
    # 16-bit mono at 22050 Hz after a 44-byte header.
    return max(0, len(wav) - 44) / (2 * 22050)


def _today_at(clock):
    """A time of day from Orca's log as seconds since the epoch."""
    day = datetime.now()
    parsed = datetime.strptime(clock, "%H:%M:%S.%f").replace(year=day.year, month=day.month,
                                                            day=day.day)
    return parsed.timestamp()
