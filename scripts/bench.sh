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
# Then, once each under callgrind, the instructions each learner action costs.
# Usage: scripts/bench.sh [RUNS] [IDLE_SECONDS]
#        scripts/bench.sh --counts    the instructions only
set -euo pipefail
cd "$(dirname "$0")/.."
counts_only=false
if [ "${1:-}" = --counts ]; then
  counts_only=true
  shift
fi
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

# The processor time of all threads, also of those that have ended, up to
# the last first paint, in ms, as the probe says it: /proc/PID/stat counts
# ticks of 10 ms.
cpu_ms() { awk '$1 == "probe" && $2 == "cpu" { us = $3 } END { print us / 1000 }' "$1"; }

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
  record cpu "$name" "$(cpu_ms "$log")"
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
    if ((cycle > 4 && cycle <= 8)); then
      metric=open_${exercises[cycle - 5]}_later
      sleep 1 # a learner's pause between two windows
    fi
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

# ---------------------------------------------------------------- instructions
# Each program once under callgrind, in an X server of its own. The probe
# reads on standard input where an action begins and ends (RIVEK_PROBE=counts)
# and writes one callgrind dump for each; the script waits for each step to
# be done, so that no figure depends on how fast the machine is.

counts_log=
send() { echo "$1" >&3; } # to the probe

# Waits until the command succeeds; gives up after two minutes, with what
# the probe last said.
wait_for() { # what command...
  local what=$1 deadline=$((SECONDS + 120))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || {
      echo "timed out waiting for $what; the probe last said:" >&2
      grep '^probe ' "$counts_log" | tail -n5 >&2
      exit 1
    }
    sleep 0.01
  done
}

# Waits until the probe has said this of the label.
wait_said() { # what label
  wait_for "'$1 $2'" grep -qE "^probe $1 [0-9]+ $2\$" "$counts_log"
}

keys_seen() { grep -c '^probe key ' "$counts_log" || true; }

settled() { # keys
  (($(keys_seen) >= $1)) &&
    [ "$(grep -E '^probe (key|settled) ' "$counts_log" | tail -n1 | cut -d' ' -f2)" = settled ]
}

# Waits until N keys have arrived and the program waits again after the last.
wait_settled() { # keys
  wait_for "$1 keys to settle" settled "$1"
}

# From a key to the first paint of the window it opens, and until that
# window is the active one.
count_window() { # label keys...
  local label=$1 line
  shift
  sleep 1 # what the last step left for later is done, and not counted here
  send "count $label"
  wait_said counting "$label"
  xdotool key "$@"
  wait_said counted "$label"
  line=$(grep -E '^probe painted ' "$counts_log" | tail -n1)
  local title tries=0
  title=$(title_of <<<"$line")
  until [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$title" ]; do
    ((++tries < 1000)) || { echo "$label: '$title' never became active" >&2; exit 1; }
    sleep 0.01
  done
  sleep 0.3 # the window manager hands the keyboard focus over after activating
}

keys_in() { # how many key presses an xdotool command sends
  case $1 in
    type) local text=${!#} && echo ${#text} ;; # letters and newlines only
    key) echo $(($# - 1)) ;;
  esac
}

# From the first of the keys to when the program waits again after the last.
count_keys() { # label xdotool-arguments...
  local label=$1 before
  shift
  sleep 1
  send "zero $label"
  wait_said counting "$label"
  before=$(keys_seen)
  xdotool "$@"
  wait_settled $((before + $(keys_in "$@")))
  send "dump $label"
  wait_said counted "$label"
}

# A key that is not counted, and the window or box it leads to.
press() { # key
  local before
  before=$(keys_seen)
  xdotool key "$1"
  wait_settled $((before + 1))
  sleep 0.5
}

# Letters in words of 70, no two alike in a row, each word followed by the
# separator (a blank unless given).
letters() { # how-many [separator]
  python3 -c "import sys; print(('abcdefghij' * 7 + sys.argv[1]) * ($1 // 71) + 'abcdefghij'[:$1 % 71], end='')" "${2:- }"
}

# Letters into the focused text box.
type_letters() { # label how-many
  count_keys "$1" type --delay 20 "$(letters "$2")"
}

# Close, and the main menu that comes back.
back_to_menu() {
  local before
  before=$(grep -c '^probe painted [0-9]+ rivek::MainMenu ' "$counts_log" || true)
  xdotool key alt+e
  wait_lines "$counts_log" '^probe painted [0-9]+ rivek::MainMenu ' $((before + 1))
  wait_active "$(grep -E '^probe painted [0-9]+ rivek::MainMenu ' "$counts_log" | tail -n1 | title_of)"
}

# The keys that solve each gap of exercise 4 for its first subject, read
# from the story's own table: the rest of the answer after the gap's text, or
# the whole answer over it, the Hungarian letters by their keys.
commute_keys() {
  python3 - src/gapfill/commutestory.cpp <<'EOF'
import re
import sys

keys = dict(zip("áéíóöőúüűÁÉÍÓÖŐÚÜŰ", "';`=0[]-\\\":~+){}_|"))
typed = lambda text: "".join(keys.get(c, c) for c in text)
table = open(sys.argv[1], encoding="utf-8").read().split("gaps{{")[1].split("}};")[0]
for base, target in re.findall(r'\{u"([^"]*)", u"[^"]*", u"[^"]*", \w+, \{u"([^"]*)"', table):
    base = " ".join(base.split())
    if target.startswith(base):
        print("End", typed(target[len(base):]), sep="\t")
    else:
        print("ctrl+a", typed(target), sep="\t")
EOF
}

rivek_actions() {
  count_window "open 1 first" alt+1
  count_keys "start 1" key alt+s # the first item, its picture, the focus to the answer
  count_keys key key a
  back_to_menu
  count_window "open 2a first" alt+2
  back_to_menu
  count_window "open 3 first" alt+3
  press alt+s # Start: the focus goes to the first gap
  count_keys "right answer" type --delay 20 "kor
"
  press x
  count_window "wrong-answer box first" Return
  press Return
  count_window "wrong-answer box later" Return
  press Return
  count_window "solution box" alt+u
  press Return
  press alt+h # the Help menu
  count_window "how-to box" h
  press Return
  back_to_menu
  count_window "open 4 first" alt+4
  press alt+s
  local gaps key rest n=0
  gaps=$(commute_keys)
  while IFS=$'\t' read -r key rest; do
    ((++n))
    press "$key"
    [ -z "$rest" ] || xdotool type --delay 20 "$rest"
    if ((n < $(wc -l <<<"$gaps"))); then
      press Return
    else
      count_window "accomplished box" Return
      press Return
    fi
  done <<<"$gaps"
  back_to_menu
  local exercise
  for exercise in 1 2a 3 4; do
    count_window "open $exercise later" "alt+${exercise:0:1}"
    back_to_menu
  done
  # The transcript, a text box the learner may type into.
  count_window "open 1 for the transcript" alt+1
  xdotool mousemove --window "$(xdotool getactivewindow)" 300 140 click 1
  sleep 0.5
  type_letters "100 keys" 100
  type_letters "1000 keys" 1000
  # What a key costs near the transcript's length limit (10,000 characters):
  # 9,800 pasted over what was typed, in lines of 70 or as one paragraph.
  paste_over "$(letters 9800 $'\n')"
  type_letters "100 keys at 9800 in lines" 100
  paste_over "$(letters 9800)"
  type_letters "100 keys at 9800 in one paragraph" 100
}

paste_over() { # text
  printf '%s' "$1" | xclip -selection clipboard -quiet 2>/dev/null &
  local owner=$!
  started+=("$owner")
  sleep 0.5
  press ctrl+a
  press ctrl+v
  stop "$owner"
}


bare_actions() {
  count_window "open 1 first" Return
  press Escape
  count_keys key key a
  count_window "open 1 later" Return
  press Escape
  type_letters "100 keys" 100
  type_letters "1000 keys" 1000
}

count_actions() { # program binary
  local name=$1 input=$work/$1.input
  counts_log=$work/$1.counts.log
  local start # on a line of its own, so that a failed count ends the script
  start=$(instructions "$name" "$2" offscreen)
  echo "start|$name|$start" >>"$work/counts"
  start_x
  mkfifo "$input"
  : >"$counts_log"
  # A dump per thread: in one dump of all threads, a thread that ended before
  # the count began would be counted in it.
  "${clean_env[@]}" RIVEK_PROBE=counts QT_QPA_PLATFORM=xcb valgrind --tool=callgrind \
    --separate-threads=yes --callgrind-out-file="$work/$name.callgrind" "$2" <"$input" \
    2>"$counts_log" >/dev/null &
  local app=$!
  started+=("$app")
  exec 3>"$input"
  if [ "$name" = bare ]; then
    wait_said painted '[^ ]+ [0-9]+ bare window'
  else
    wait_said painted 'rivek::MainMenu [0-9]+ .*'
  fi
  sleep 2
  "${name}_actions"
  exec 3>&-
  stop "$app"
  stop "$wm" "$xvfb"
  local dump label
  for dump in "$work/$name.callgrind".*; do
    label=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    [ -z "$label" ] || echo "$label|$name|$(awk '/^(summary|totals):/ { print $2; exit }' "$dump")"
  done >>"$work/counts"
}

count_table() {
  python3 - "$work/counts" <<'EOF'
import sys

counts = {}
for line in open(sys.argv[1]):
    label, program, value = line.rstrip("\n").split("|")
    # Summed over the threads that worked in it.
    counts[(label, program)] = counts.get((label, program), 0) + int(value)

# Rivek!'s action, what it is, and the bare window's equivalent: its second
# window for every window or box, a letter for a key or a right answer.
rows = [
    ("start", "start → first window painted, offscreen", "start"),
    ("open 1 first", "key → exercise 1 painted, first time", "open 1 first"),
    ("open 1 later", "key → exercise 1 painted, later", "open 1 later"),
    ("open 2a first", "key → exercise 2a painted, first time", "open 1 later"),
    ("open 2a later", "key → exercise 2a painted, later", "open 1 later"),
    ("open 3 first", "key → exercise 3 painted, first time", "open 1 later"),
    ("open 3 later", "key → exercise 3 painted, later", "open 1 later"),
    ("open 4 first", "key → exercise 4 painted, first time", "open 1 later"),
    ("open 4 later", "key → exercise 4 painted, later", "open 1 later"),
    ("start 1", "Start in exercise 1: the first item and its picture", "key"),
    ("key", "a letter typed into an answer", "key"),
    ("right answer", "a right answer: three letters and Enter", "key"),
    ("wrong-answer box first", "Enter → wrong-answer box painted, first box", "open 1 first"),
    ("wrong-answer box later", "Enter → wrong-answer box painted, later box", "open 1 later"),
    ("solution box", "key → solution box painted", "open 1 later"),
    ("how-to box", "key → How-to box painted", "open 1 later"),
    ("accomplished box", "Enter → accomplished box painted", "open 1 later"),
    ("1000 keys", "1,000 letters typed into the transcript", "1000 keys"),
    ("100 keys", "100 letters typed into an empty transcript", None),
    ("100 keys at 9800 in lines", "100 letters more at 9,800 characters, in lines of 70", None),
    ("100 keys at 9800 in one paragraph", "100 letters more at 9,800 characters, one paragraph", None),
]
print("| instructions (M) | bare Qt window | Rivek! | ratio |")
print("|---|---:|---:|---:|")
for rivek, label, bare in rows:
    r, b = counts.get((rivek, "rivek")), counts.get((bare, "bare"))
    if bare is None and r is not None:
        # Against the same number of keys into an empty transcript.
        ratio = f"{r / counts[('100 keys', 'rivek')]:.2f}× empty" if rivek != "100 keys" else ""
        print(f"| {label} | | {r / 1e6:.2f} | {ratio} |")
        continue
    if r is None or b is None:
        print(f"| {label} | – | – | |")
        continue
    print(f"| {label} | {b / 1e6:.2f} | {r / 1e6:.2f} | {r / b:.2f}× |")
print()
print("For the bare window: its second window for every window or box Rivek! opens, one")
print("letter for a key, Start or a right answer. Counted by callgrind from the key to the")
print("window's first paint, or to when the program waits again after the last key.")
EOF
}

if $counts_only; then
  count_actions bare "$bare"
  count_actions rivek "$rivek"
  count_table
  exit 0
fi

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
    ("cpu", "CPU time, start → main menu painted (ms)", 1, 1),
    ("rss", "RSS, main menu up (MB)", 1 / 1024, 1),
    ("pss", "PSS, main menu up (MB)", 1 / 1024, 1),
    ("libraries", "shared libraries mapped", 1, 0),
    ("wakeups", f"wake-ups a second, untouched for {idle} s", 1, 1),
] + [
    (f"open_{e}", f"key → exercise {e} painted (ms)¹", 1, 1) for e in ("1", "2a", "3", "4")
] + [
    (f"open_{e}_later", f"key → exercise {e} painted, later (ms)³", 1, 1)
    for e in ("1", "2a", "3", "4")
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
print("³ Cycles 5 to 8: each exercise's second opening, a second after the window before")
print("  was left.")
EOF
echo
echo "Shared libraries Rivek! maps and the bare window does not (last run):"
comm -13 "$work/bare.libraries" "$work/rivek.libraries" | sed 's|^|  |'
echo
count_actions bare "$bare"
count_actions rivek "$rivek"
count_table
