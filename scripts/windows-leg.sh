#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# The test suite's Windows leg: scripts/windows-tests.sh against the Qt for
# MinGW that is at hand, the one in QT-FOLDER or RIVEK_WINDOWS_QT, the one
# scripts/windows-qt.sh keeps in ~/.cache/rivek, or the built tree beside
# the checkout that it unpacks there. Without any, it says why in one line,
# how to get one, and exits with status 77: skipped, neither passed nor failed.
# Usage: scripts/windows-leg.sh [QT-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

name=qt-6.4.2-mingw-w64
qt=${1:-${RIVEK_WINDOWS_QT:-}}
archive=${RIVEK_QT_ARCHIVE:-../shared/toolchains/$name.tar.zst}
if [ -z "$qt" ]; then
  if [ -f "$HOME/.cache/rivek/$name/lib/cmake/Qt6/qt.toolchain.cmake" ] || [ -f "$archive" ]; then
    qt=$(scripts/windows-qt.sh)
  else
    echo "no Qt for MinGW here; scripts/windows-qt.sh builds one (or set RIVEK_WINDOWS_QT=FOLDER)"
    exit 77
  fi
fi
if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  echo "No Qt for MinGW in $qt (no lib/cmake/Qt6/qt.toolchain.cmake)" >&2
  exit 1
fi
exec scripts/windows-tests.sh "$qt"
