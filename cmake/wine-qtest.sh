#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Runs a Qt Test program of the Windows build under Wine, for CTest. Wine does
# not hand the program's standard output back, so the test writes its report
# to a file (-o FILE,txt), printed once it is done; the exit status is the
# test's own. The Wine prefix is made at the first run.
# Usage: wine-qtest.sh WINE PREFIX DLL-DIR[|DLL-DIR...] PROGRAM [ARGUMENT...]
set -eu
wine=$1 prefix=$2 dll_dirs=$3
shift 3
program=$1
shift

# Wine's drive Z: is the root of the file system.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

path=
old_ifs=$IFS
IFS='|'
for dir in $dll_dirs; do
  path="$path${path:+;}$(windows_path "$dir")"
done
IFS=$old_ifs

export WINEPREFIX="$prefix" WINEPATH="$path"
# The offscreen platform of a Qt for Windows reads its fonts from one folder,
# by default Qt's own lib/fonts, which a tree without fonts lacks: give it
# the Liberation fonts the design's fonts stand in for.
if [ -z "${QT_QPA_FONTDIR:-}" ]; then
  for fonts in /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation; do
    if [ -d "$fonts" ]; then
      export QT_QPA_FONTDIR="$(windows_path "$fonts")"
      break
    fi
  done
fi
# Wine hides the host's QT_ variables from Windows programs; WINEQT_NAME
# reaches them as QT_NAME.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  export "WINE$name=$(printenv "$name")"
done
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer at the prefix's first start.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
mkdir -p "$prefix"

report=$(mktemp "${TMPDIR:-/tmp}/qtest-report.XXXXXX")
trap 'rm -f "$report"' EXIT
status=0
"$wine" "$program" -o "$(windows_path "$report"),txt" "$@" </dev/null || status=$?
if [ -s "$report" ]; then
  cat "$report"
else
  echo "wine-qtest.sh: $program ended with status $status and wrote no report" >&2
fi
exit "$status"
