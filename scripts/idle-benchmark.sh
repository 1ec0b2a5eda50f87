#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
#
# How often an untouched program wakes up: Rivek!'s main menu against a bare
# Qt window with a blinking caret, each alone in an X server of its own with
# a window manager. Counts the context switches of all the process's threads.
# Usage: scripts/idle-benchmark.sh [SECONDS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
runs=${2:-3}
scripts/setup.sh --tests release

# Only what this script started is stopped, by its pid, also when it is cut short.
started=()
stop_started() {
  ((${#started[@]})) && kill "${started[@]}" 2>/dev/null || true
}
trap stop_started EXIT

switches() { # all threads of a process, voluntary and not
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

measure() { # name, then the command
  local name=$1
  shift
  local display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  started+=("$xvfb")
  sleep 1
  DISPLAY=$display openbox >/dev/null 2>&1 &
  local wm=$!
  started+=("$wm")
  sleep 1
  DISPLAY=$display QT_ACCESSIBILITY=0 "$@" >/dev/null 2>&1 &
  local app=$!
  started+=("$app")
  sleep 4 # Rivek!'s About box hands over to the menu after 800 ms
  local before after
  kill -0 "$app" 2>/dev/null || { echo "$name did not start" >&2; return 1; }
  before=$(switches "$app")
  sleep "$seconds"
  after=$(switches "$app")
  kill "$app" "$wm" "$xvfb" 2>/dev/null || true
  wait "$app" "$wm" "$xvfb" 2>/dev/null || true
  awk -v n=$((after - before)) -v s="$seconds" -v name="$name" \
    'BEGIN { printf "%-12s %6.1f wake-ups a second\n", name, n / s }'
}

for ((run = 1; run <= runs; run++)); do
  measure "bare window" build/release/benchmarks/bare_window
  measure "Rivek!" build/release/src/app/rivek
done
