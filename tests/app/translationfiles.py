#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The translations hold every text the sources mark, and nothing else, each
one finished and with what the program fills in or needs kept: the %1
places, one access key where the English has one, a closing line break or
blank.

Usage: translationfiles.py LUPDATE SOURCES TS...
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """(context, source, comment) -> (translation, type) of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            key = (name, message.findtext("source"), message.findtext("comment"))
            found[key] = (translation.text or "", translation.get("type"))
    return found


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def faults_of(path, marked):
    faults = []
    held = messages(path)
    for key in marked.keys() - held.keys():
        faults.append(f"not translated yet: {key[0]} {key[1]!r}")
    for key in held.keys() - marked.keys():
        faults.append(f"no longer in the sources: {key[0]} {key[1]!r}")
    for (context, source, _), (text, kind) in held.items():
        said = f"{context} {source!r} -> {text!r}"
        if kind is not None or not text:
            faults.append(f"{kind or 'empty'}: {said}")
            continue
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
            faults.append(f"other %N places: {said}")
        if (access_keys(source) > 0) != (access_keys(text) == 1):
            faults.append(f"access keys differ: {said}")
        for end in ("\n", " "):
            if source.endswith(end) != text.endswith(end):
                faults.append(f"ends otherwise: {said}")
    return faults


def main():
    lupdate, sources, *ts_files = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="rivek-ts-") as folder:
        # What the sources mark now: lupdate run on a copy of the first file.
        copy = shutil.copy(ts_files[0], folder)
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", sources,
                        "-ts", copy], check=True)
        marked = messages(copy)
    failures = 0
    for path in ts_files:
        faults = faults_of(path, marked)
        print(f"{path}: {len(marked)} texts marked, {len(faults)} faults")
        for fault in faults:
            print(f"FAILED: {fault}")
        failures += len(faults)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
