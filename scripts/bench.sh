#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
#
# Rivek! against a bare Qt window (benchmarks/bare_window.cpp, built from this
# tree) in interleaved runs, each program alone in an X server of its own with
# openbox as window manager. Both carry the same probe (RIVEK_PROBE), which
# says when a key arrives and when a window is first mapped and painted.
# Prints one table of medians, and the ratio of Rivek! to the bare window.
# Not a test: figures depend on the machine and on what else runs on it.
# Usage: scripts/bench.sh [RUNS] [IDLE_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
idle=${2:-10}
cycles=100
scripts/setup.sh --bench release >&2

bare=build/release/benchmarks/bare_window
rivek=build/release/src/app/rivek
work=$(mktemp -d)
results=$work/results

# Only what this script started is stopped, by its pid, also when it is cut short.
started=()
stop_started() {
  ((${#started[@]})) && kill "${started[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap stop_started EXIT

record() { echo "$1 $2 $3" >>"$results"; } # metric program value

# The programs see nothing of the desktop the script was started from.
clean_env=(env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME
  -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR QT_ACCESSIBILITY=0)

start_x() {
  : >"$work/display"
  Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" 2>/dev/null &
  xvfb=$!
  started+=("$xvfb")
  local tries=0
  until [ -s "$work/display" ]; do
    ((++tries < 500)) || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.01
  done
  export DISPLAY=:$(head -n1 "$work/display")
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  started+=("$wm")
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((++tries < 1000)) || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.01
  done
  setxkbmap us
  xdotool mousemove 0 0 # nothing under the pointer that could play
}

# Stops processes this script started and forgets them: a pid of an ended
# process may come to another program.
stop() {
  kill "$@" 2>/dev/null || true
  wait "$@" 2>/dev/null || true
  local pid kept=()
  for pid in "${started[@]}"; do
    [[ " $* " == *" $pid "* ]] || kept+=("$pid")
  done
  started=("${kept[@]}")
}

# Waits until the log has at least N lines that match.
wait_lines() { # log, extended regex, N
  local deadline=$((SECONDS + 30))
  until (($(grep -cE "$2" "$1" || true) >= $3)); do
    ((SECONDS < deadline)) || { echo "timed out waiting for '$2' in $1" >&2; exit 1; }
    sleep 0.005
  done
}

# By its title: the X window the window manager activates need not be the
# one Qt first made for the widget.
wait_active() { # title
  local deadline=$((SECONDS + 30))
  until [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; do
    ((SECONDS < deadline)) || { echo "window '$1' never became active" >&2; exit 1; }
    sleep 0.005
  done
}

title_of() { sed -E 's/^probe [a-z]+ [0-9]+ [^ ]+ [0-9]+ //'; } # a probe line's title

# Instructions up to the first window's first paint, and no further. Offscreen
# only: in an X server, callgrind slows Rivek! down so much that the About
# box's 800 ms timer opens the main menu before the box is first painted.
instructions() { # program binary platform
  local count
  count=$("${clean_env[@]}" RIVEK_PROBE=first-paint QT_QPA_PLATFORM=$3 valgrind --tool=callgrind \
    --callgrind-out-file=/dev/null "$2" 2>&1 >/dev/null |
    awk '/Collected :/ { print $NF }')
  [ -n "$count" ] || { echo "callgrind counted nothing for $1" >&2; exit 1; }
  echo "$count"
}

painted_count() { grep -cE "^probe painted [0-9]+ $2 " "$1" || true; }

# Presses a key and waits for a window of the class to be painted and active;
# records the time from the key to that paint.
open_window() { # metric program log key class
  local log=$3 before
  before=$(painted_count "$log" "$5")
  xdotool key "$4"
  wait_lines "$log" "^probe painted [0-9]+ $5 " $((before + 1))
  local line
  line=$(awk -v class="$5" -v nth=$((before + 1)) '
    $2 == "key" { key = $3 }
    $2 == "painted" && $4 == class && ++seen == nth { print ($3 - key) / 1000; print; exit }' "$log")
  if [ -n "$1" ]; then record "$1" "$2" "$(head -n1 <<<"$line")"; fi
  wait_active "$(tail -n1 <<<"$line" | title_of)"
}

rss_kb() { awk '/^Rss:/ { print $2 }' /proc/"$1"/smaps_rollup; }

libraries() { # the shared libraries a process has mapped, one a line
  awk '$6 ~ /\.so(\.|$)/ { print $6 }' /proc/"$1"/maps | sort -u
}

switches() { # all threads of a process, voluntary and not
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# The exercise windows, opened from the main menu with the exercise's access
# key and left with Close (Alt+E); the bare window opens its second window
# with Enter and closes it with Escape.
rivek_keys=(alt+1 alt+2 alt+3 alt+4)
rivek_classes=(rivek::DrillWindow rivek::DrillWindow rivek::DayOutWindow rivek::CommuteWindow)
exercises=(1 2a 3 4)

open_exercise() { # program log index metric
  if [ "$1" = bare ]; then
    open_window "$4" bare "$2" Return QLineEdit
  else
    open_window "$4" rivek "$2" "${rivek_keys[$3]}" "${rivek_classes[$3]}"
  fi
}

close_exercise() { # program log title-of-the-main-window
  if [ "$1" = bare ]; then
    xdotool key Escape
    wait_active "$3"
  else
    open_window "" rivek "$2" alt+e rivek::MainMenu
  fi
}

run_once() { # program binary class-of-main-window
  local name=$1 binary=$2 main=$3 log=$work/$1.log
  start_x
  local count # on a line of its own, so that a failed count ends the script
  count=$(instructions "$name" "$binary" offscreen)
  record ir_offscreen "$name" "$count"

  : >"$log"
  (
    printf '%s\n' "${EPOCHREALTIME//[.,]/}" >"$work/t0"
    exec "${clean_env[@]}" RIVEK_PROBE=1 QT_QPA_PLATFORM=xcb "$binary" 2>"$log" >/dev/null
  ) &
  local app=$!
  started+=("$app")
  wait_lines "$log" '^probe painted ' 1
  local t0
  t0=$(<"$work/t0")
  awk -v t0="$t0" -v name="$name" '
    $2 == "mapped" && !m { m = $3 } $2 == "painted" && !p { p = $3 }
    END { printf "mapped %s %.2f\npainted %s %.2f\nblank %s %.2f\n",
            name, (m - t0) / 1000, name, (p - t0) / 1000, name, (p - m) / 1000 }' "$log" >>"$results"

  wait_lines "$log" "^probe painted [0-9]+ $main " 1
  local menu
  menu=$(awk -v class="$main" '$2 == "painted" && $4 == class { print; exit }' "$log" | title_of)
  wait_active "$menu"
  sleep 1.5 # Rivek!'s About box hands over to the menu after 800 ms; let both settle
  record rss "$name" "$(rss_kb "$app")"
  record pss "$name" "$(awk '/^Pss:/ { print $2 }' /proc/"$app"/smaps_rollup)"
  libraries "$app" >"$work/$name.libraries"
  record libraries "$name" "$(wc -l <"$work/$name.libraries")"

  local before after
  before=$(switches "$app")
  sleep "$idle"
  after=$(switches "$app")
  record wakeups "$name" "$(awk -v n=$((after - before)) -v s="$idle" 'BEGIN { print n / s }')"

  local cycle
  for ((cycle = 1; cycle <= cycles; cycle++)); do
    local metric=
    ((cycle <= 4)) && metric=open_${exercises[cycle - 1]}
    open_exercise "$name" "$log" $(((cycle - 1) % 4)) "$metric"
    close_exercise "$name" "$log" "$menu"
    if ((cycle == 4 || cycle == cycles)); then
      sleep 0.3 # the closed window is deleted on the next turn of the event loop
      record "rss_after_$cycle" "$name" "$(rss_kb "$app")"
    fi
  done

  stop "$app"
  stop "$wm" "$xvfb"
}

for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  # Which one goes first alternates, so that a drift of the machine hits both.
  if ((run % 2)); then
    run_once bare "$bare" QLineEdit
    run_once rivek "$rivek" rivek::MainMenu
  else
    run_once rivek "$rivek" rivek::MainMenu
    run_once bare "$bare" QLineEdit
  fi
done

python3 - "$results" "$runs" "$idle" "$cycles" <<'EOF'
import statistics
import sys

path, runs, idle, cycles = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
values = {}
for line in open(path):
    metric, program, value = line.split()
    values.setdefault((metric, program), []).append(float(value))

def median(metric, program):
    return statistics.median(values[(metric, program)])

# metric, what it is, unit scale, digits
rows = [
    ("mapped", "start → first window mapped (ms)", 1, 1),
    ("painted", "start → first window painted (ms)", 1, 1),
    ("blank", "first window mapped but blank (ms)", 1, 1),
    ("ir_offscreen", "instructions to first paint, offscreen (M)", 1e-6, 1),
    ("rss", "RSS, main menu up (MB)", 1 / 1024, 1),
    ("pss", "PSS, main menu up (MB)", 1 / 1024, 1),
    ("libraries", "shared libraries mapped", 1, 0),
    ("wakeups", f"wake-ups a second, untouched for {idle} s", 1, 1),
] + [
    (f"open_{e}", f"key → exercise {e} painted (ms)¹", 1, 1) for e in ("1", "2a", "3", "4")
] + [
    ("rss_after_4", "RSS after 4 window cycles (MB)²", 1 / 1024, 1),
    (f"rss_after_{cycles}", f"RSS after {cycles} window cycles (MB)²", 1 / 1024, 1),
]

print(f"Medians of {runs} interleaved runs.\n")
print("| | bare Qt window | Rivek! | ratio |")
print("|---|---:|---:|---:|")
for metric, label, scale, digits in rows:
    bare, rivek = median(metric, "bare"), median(metric, "rivek")
    ratio = f"{rivek / bare:.2f}×" if bare else "–"
    print(f"| {label} | {bare * scale:.{digits}f} | {rivek * scale:.{digits}f} | {ratio} |")
growth = {p: statistics.median(
    [b - a for a, b in zip(values[("rss_after_4", p)], values[(f"rss_after_{cycles}", p)])]) / 1024
    for p in ("bare", "rivek")}
print(f"| growth, cycles 4 → {cycles} (MB) | {growth['bare']:.1f} | {growth['rivek']:.1f} | |")
print()
print("¹ For the bare window: its second window, opened as often as Rivek! has opened an")
print("  exercise window by then.")
print("² A cycle opens an exercise window from the main menu and closes it again, the")
print("  exercises in turn (after 4, each has been open once); for the bare window, its")
print("  second window.")
EOF
echo
echo "Shared libraries Rivek! maps and the bare window does not (last run):"
comm -13 "$work/bare.libraries" "$work/rivek.libraries" | sed 's|^|  |'
