#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
#
# Sends random keys, clicks, pastes and closes to the program's windows for a
# while, run after run, under AddressSanitizer and UndefinedBehaviorSanitizer,
# and sums up what broke.
#
# Usage: scripts/random-input.sh [MINUTES] [SEED...]
#   MINUTES  how long to keep starting runs (default 10)
#   SEED     seeds for the first runs; the runs after them, or all runs when
#            none is given, take fresh random seeds
# Environment: RIVEK_RANDOM_EVENTS  events per run (default 20000)
#              RIVEK_RANDOM_HANG    seconds after which a run counts as hung (default 600)
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
if ! [[ $minutes =~ ^[0-9]+$ ]] || ((minutes == 0)); then
  echo "usage: $0 [MINUTES] [SEED...]" >&2
  exit 2
fi
shift $(($# > 0 ? 1 : 0))
seeds=("$@")
for seed in "${seeds[@]}"; do
  [[ $seed =~ ^[0-9]+$ ]] || { echo "not a seed: $seed" >&2; exit 2; }
done
events=${RIVEK_RANDOM_EVENTS:-20000}
hang=${RIVEK_RANDOM_HANG:-600}

scripts/setup.sh --tests asan

binary=build/asan/tests/app/tst_randominput
logs=build/asan/random-input
mkdir -p "$logs"
rm -f "$logs"/run-*.log

export QT_QPA_PLATFORM=offscreen QT_ACCESSIBILITY=0
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
# The test's own watchdog stops a hung run with the last events; ours is the backstop.
export QTEST_FUNCTION_TIMEOUT=$((hang * 1000))

# Only the run this script started is ever stopped, by its pid.
current=""
stop_current() {
  if [[ -n $current ]]; then
    kill -TERM "$current" 2>/dev/null || true
  fi
}
trap 'stop_current; exit 130' INT TERM

runs=0 total_events=0 exits=0 broken=0 crashes=0 hangs=0 reports=0
slowest_ms=-1 slowest_what="" slowest_run=""
used_seeds=()
declare -A fault_count=() fault_log=() fault_seeds=()
faults=()
# A long list of seeds is shown by its first ten.
some() {
  local -a all
  read -r -a all <<<"$*"
  if ((${#all[@]} > 10)); then
    echo "${all[*]:0:10} and $((${#all[@]} - 10)) more"
  else
    echo "${all[*]}"
  fi
}

# One run of the test with its seed, stopped when it hangs; sets status and hung.
run_once() {
  local started=$SECONDS
  RIVEK_RANDOM_SEED=$1 RIVEK_RANDOM_EVENTS=$events "$binary" -maxwarnings 0 >"$2" 2>&1 &
  current=$!
  hung=0
  while kill -0 "$current" 2>/dev/null; do
    if ((SECONDS - started > hang + 60)); then
      hung=1
      kill -ABRT "$current" 2>/dev/null || true
      sleep 10
      kill -KILL "$current" 2>/dev/null || true
      break
    fi
    sleep 0.2
  done
  status=0
  wait "$current" || status=$?
  current=""
}

deadline=$((SECONDS + minutes * 60))
began=$SECONDS

while ((SECONDS < deadline)); do
  if ((runs < ${#seeds[@]})); then
    seed=${seeds[runs]}
  else
    seed=$(((RANDOM << 15 | RANDOM) + 1))
  fi
  runs=$((runs + 1))
  used_seeds+=("$seed")
  log=$logs/run-$runs-seed-$seed.log
  started=$SECONDS

  # The shell's own word on a run that aborted is left out: the log has it.
  run_once "$seed" "$log" 2>/dev/null

  # Events sent: the summary, else the failed check, else the last event
  # printed before a crash.
  sent=$(grep -oE '[0-9]+ events sent' "$log" | tail -n1 | cut -d' ' -f1 || true)
  [[ -n $sent ]] || sent=$(grep -oE 'event [0-9]+: ' "$log" | tail -n1 | grep -oE '[0-9]+' || true)
  [[ -n $sent ]] || sent=$(grep -oE '^  #[0-9]+ ' "$log" | tail -n1 | grep -oE '[0-9]+' || true)
  [[ -n $sent ]] || sent=0
  total_events=$((total_events + sent))

  found=$(grep -cE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$log" || true)
  reports=$((reports + found))
  outcome=passed
  if ((status != 0)); then
    exits=$((exits + 1))
    if ((hung)) || grep -q 'Test function timed out' "$log"; then
      outcome="hung (exit $status)"
      hangs=$((hangs + 1))
      fault="hung"
    elif ((status == 1 && found == 0)) && grep -q '^FAIL!' "$log"; then
      outcome="rule broken"
      broken=$((broken + 1))
      fault=$(grep -m1 '^FAIL!' "$log" | sed -E 's/.*event [0-9]+: (.*); the last events:.*/rule broken: \1/')
    else
      outcome="crashed (exit $status)"
      crashes=$((crashes + 1))
      fault=$(grep -m1 -E '^SUMMARY: |runtime error:' "$log" || echo "crashed with exit $status")
    fi
    # The same fault from many runs is told once, from its first run.
    if [[ -z ${fault_count[$fault]:-} ]]; then
      faults+=("$fault")
      fault_count[$fault]=0
      fault_log[$fault]=$log
    fi
    fault_count[$fault]=$((fault_count[$fault] + 1))
    fault_seeds[$fault]="${fault_seeds[$fault]:-}$seed "
  fi

  slow_line=$(grep -oE 'slowest event: [0-9]+ ms, .*' "$log" | tail -n1 || true)
  slow_ms=-1
  if [[ $slow_line =~ ^slowest\ event:\ ([0-9]+)\ ms,\ (.*)$ ]]; then
    slow_ms=${BASH_REMATCH[1]}
    if ((slow_ms > slowest_ms)); then
      slowest_ms=$slow_ms
      slowest_what=${BASH_REMATCH[2]}
      slowest_run="run $runs, seed $seed"
    fi
  fi
  printf 'run %d  seed %s  %s events  %s min  %s  sanitizer reports %d  slowest event %s\n' \
    "$runs" "$seed" "$sent" "$(awk -v s=$((SECONDS - started)) 'BEGIN { printf "%.2f", s / 60 }')" \
    "$outcome" "$found" "$( ((slow_ms >= 0)) && echo "$slow_ms ms" || echo "unknown")"
done

echo
echo "=== random input: $runs runs ==="
echo "events sent:        $total_events"
echo "minutes:            $(awk -v s=$((SECONDS - began)) 'BEGIN { printf "%.1f", s / 60 }')"
echo "seeds:              $(some "${used_seeds[@]}")"
echo "non-zero exits:     $exits ($crashes crashed, $hangs hung, $broken broke a rule)"
echo "sanitizer reports:  $reports"
if ((slowest_ms >= 0)); then
  echo "slowest event:      $slowest_ms ms ($slowest_run: $slowest_what)"
fi
for fault in "${faults[@]}"; do
  log=${fault_log[$fault]}
  echo
  echo "--- $fault"
  echo "    in ${fault_count[$fault]} runs, seeds $(some "${fault_seeds[$fault]}"); first: $log"
  if grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$log"; then
    grep -m1 -A40 -E 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$log" || true
  fi
  grep -A17 -E '^FAIL!|the last events:$' "$log" | head -n 40 || true
done
((exits == 0))
