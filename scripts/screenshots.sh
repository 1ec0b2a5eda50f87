#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Pictures of every window and message box, at 1x and at 2x scale, into
# docs/screenshots/. Each run has an X server and window manager of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests release

out=docs/screenshots
mkdir -p "$out"
rm -f "$out"/1x-*.png "$out"/2x-*.png "$out"/dark-*.png
# The accessibility bindings belong to the system's Python.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
binary=build/release/src/app/rivek

"$python" tests/e2e/screenshots.py --scale 1 --screen 1280x1024x24 "$binary" "$out" 1x
"$python" tests/e2e/screenshots.py --scale 2 --screen 2560x2048x24 "$binary" "$out" 2x

# The same windows under a dark system palette, as a desktop theme gives it:
# qt6ct's "darker" colours through Qt's own platform theme plug-in.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/qt6ct"
printf '%s\n' '[Appearance]' 'color_scheme_path=/usr/share/qt6ct/colors/darker.conf' \
  'custom_palette=true' 'style=Fusion' >"$config/qt6ct/qt6ct.conf"
QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$config" \
  "$python" tests/e2e/screenshots.py --scale 1 --screen 1280x1024x24 "$binary" "$out" dark
ls -1 "$out"
