#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Pictures of the Windows build under Wine beside the Linux ones in
# docs/screenshots/: wine-NAME.png for every window the Windows leg holds
# against 1x-NAME.png, taken as scripts/screenshots.sh takes those (an X
# server of its own at 1280x1024x24, openbox, the same seed), in a Wine
# prefix of its own.
# Builds the windows preset first, against the Qt for MinGW that
# scripts/windows-qt.sh gives or the one in QT-FOLDER.
# Usage: scripts/windows-screenshots.sh [QT-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests release >/dev/null

missing=()
while read -r p; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done < <(grep -hv '^\s*\(#\|$\)' packaging/packages/windows)
if ((${#missing[@]})); then
  echo "Missing for the Windows build: ${missing[*]} (scripts/windows-tests.sh installs them)" >&2
  exit 1
fi

if [ -n "${1:-}" ]; then
  qt=$(realpath "$1")
else
  qt=$(scripts/windows-qt.sh)
fi
fresh=()
cache=build/windows/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qxF "RIVEK_WINDOWS_QT:PATH=$qt" "$cache"; then
  fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}" -DRIVEK_WINDOWS_QT="$qt" >/dev/null
cmake --build --preset windows --target rivek

# Qt's DLLs and the MinGW runtime, where the build found them.
dll_dirs=$(sed -n 's/^RIVEK_WINDOWS_DLL_DIRS:INTERNAL=//p' "$cache" | tr ';' ':')
wine=$(sed -n 's/^RIVEK_WINE:FILEPATH=//p' "$cache")
[ -x "$wine" ] || { echo "No Wine found by the windows preset" >&2; exit 1; }

out=docs/screenshots
rm -f "$out"/wine-*.png
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" tests/e2e/wine_screenshots.py "$wine" build/windows/src/app/rivek.exe "$dll_dirs" "$out" wine
ls -1 "$out"/wine-*.png
