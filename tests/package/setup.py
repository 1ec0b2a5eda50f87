#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""scripts/setup.sh on a machine that lacks every package it lists, as root,
as a user whose sudo needs no password, as one whose sudo wants a password
it cannot ask for, and as one without sudo. Stand-ins on the PATH play id,
dpkg-query, sudo and apt-get, and write down what they were asked.

Usage: setup.py SOURCE-DIR CASE
"""

import os
import shutil
import subprocess
import sys
import tempfile

# name: (the user's id, what sudo does, exit status, whether apt-get installs)
CASES = {
    "root": (0, None, 0, True),
    "sudo_without_password": (1000, "runs", 0, True),
    "sudo_wants_a_password": (1000, "wants a password", 1, False),
    "no_sudo": (1000, None, 1, False),
}
# What setup.sh runs besides the stand-ins (bash through /usr/bin/env, true
# through sudo).
TOOLS = ("bash", "dirname", "grep", "true")

STAND_INS = {
    "id": '[ "$1" = -u ] && echo "$RIVEK_TEST_UID"\n',
    "dpkg-query": "exit 1\n",  # nothing is installed
    "apt-get": 'echo "apt-get $*" >>"$RIVEK_TEST_LOG"\n',
    "sudo": ('echo "sudo $*" >>"$RIVEK_TEST_LOG"\n'
             'if [ "$RIVEK_TEST_SUDO" = "wants a password" ]; then\n'
             '  echo "sudo: a password is required" >&2\n'
             "  exit 1\n"
             "fi\n"
             '[ "$1" = -n ] && shift\n'
             'exec "$@"\n'),
}


def listed_packages(source):
    names = []
    for which in ("build", "runtime", "test", "windows"):
        with open(os.path.join(source, "packaging", "packages", which)) as f:
            names += [line.strip() for line in f if line.strip() and not line.startswith("#")]
    # Each once, where the lists share one.
    return list(dict.fromkeys(names))


def main():
    source, name = sys.argv[1:3]
    uid, sudo, expected_status, installs = CASES[name]
    packages = listed_packages(source)
    failures = []
    with tempfile.TemporaryDirectory(prefix="rivek-setup-") as work:
        stand_ins = os.path.join(work, "stand-ins")
        tools = os.path.join(work, "tools")
        os.makedirs(stand_ins)
        os.makedirs(tools)
        for command, body in STAND_INS.items():
            if command == "sudo" and sudo is None:
                continue
            path = os.path.join(stand_ins, command)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + body)
            os.chmod(path, 0o755)
        # Only these tools, so that a sudo of the machine's stays out of reach.
        for tool in TOOLS:
            os.symlink(shutil.which(tool), os.path.join(tools, tool))
        log = os.path.join(work, "log")
        open(log, "w").close()
        env = dict(os.environ, PATH=f"{stand_ins}:{tools}", RIVEK_TEST_UID=str(uid),
                   RIVEK_TEST_LOG=log, RIVEK_TEST_SUDO=sudo or "")
        # No terminal to ask a password on; no preset, so nothing is built.
        result = subprocess.run([os.path.join(source, "scripts", "setup.sh"), "--tests"], env=env,
                                capture_output=True, text=True, timeout=60,
                                stdin=subprocess.DEVNULL)
        with open(log) as f:
            asked = f.read().splitlines()
    print(f"{name}: exit status {result.returncode}\nstdout:\n{result.stdout}"
          f"stderr:\n{result.stderr}asked:\n" + "\n".join(asked))

    if result.returncode != expected_status:
        failures.append(f"exit status {result.returncode}, expected {expected_status}")
    install = [line for line in asked if line.startswith("apt-get install")]
    if installs:
        expected = "apt-get install -y -qq --no-install-recommends " + " ".join(packages)
        if install != [expected]:
            failures.append(f"expected one {expected!r}")
        if any(line.startswith("sudo") for line in asked) != (uid != 0):
            failures.append("sudo should be asked exactly when the user is not root")
    else:
        if install:
            failures.append("apt-get was asked to install")
        line = "  apt-get install " + " ".join(packages)
        if line not in result.stderr.splitlines():
            failures.append(f"expected the line for an administrator, {line!r}")
    for failure in failures:
        print(f"FAILED: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
