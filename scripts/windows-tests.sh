#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# The Windows build, made and tested on this machine: installs what is
# missing (packaging/packages/build and windows), gets a Qt for MinGW with
# scripts/windows-qt.sh (or takes the one in QT-FOLDER) and espeak-ng for
# MinGW with scripts/windows-espeak.sh, builds the windows preset and runs
# its tests under Wine, one at a time and offscreen; then
# packs the zip and the installer and plays the program, the installer and
# the uninstaller under Wine in an X server of its own.
# Usage: scripts/windows-tests.sh [QT-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=()
while read -r p; do
  packages+=("$p")
done < <(grep -hv '^\s*\(#\|$\)' packaging/packages/build packaging/packages/windows)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing, and installing them needs root. Ask an administrator to run:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -n "${1:-}" ]; then
  qt=$(realpath "$1")
else
  qt=$(scripts/windows-qt.sh)
fi
espeak=${RIVEK_WINDOWS_ESPEAK:-$(scripts/windows-espeak.sh)}
jobs=$(nproc)
((jobs > 8)) && jobs=8
# Another Qt than the build was configured with asks for a fresh cache.
fresh=()
cache=build/windows/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qxF "RIVEK_WINDOWS_QT:PATH=$qt" "$cache"; then
  fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}" -DRIVEK_WINDOWS_QT="$qt" -DRIVEK_WINDOWS_ESPEAK="$espeak"
cmake --build --preset windows -j "$jobs"
status=0
ctest --preset windows || status=1
ctest --preset windows-e2e || status=1
exit $status
