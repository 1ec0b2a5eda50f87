#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Installs what is missing, builds Rivek! and starts it.
set -euo pipefail
cd "$(dirname "$0")"
# Said before any time goes into building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Rivek! needs a graphical desktop (X11 or Wayland), and none was found." >&2
  exit 1
fi
scripts/setup.sh release
exec build/release/src/app/rivek
