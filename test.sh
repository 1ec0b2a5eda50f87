#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Installs what is missing, then builds and runs the whole suite twice, side
# by side: as released, and under AddressSanitizer and UndefinedBehaviorSanitizer.
# Each leg builds its preset and runs CTest in parallel; its output is kept in
# build/logs/LEG.log and printed when the leg ends.
# RIVEK_TEST_JOBS sets how many tests a leg runs at once (default: nproc).
# Beside them, the Windows build under Wine (scripts/windows-leg.sh).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests

status=0
# The sources as the project's .clang-format lays them out.
echo "=== format check ==="
find src tests benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror || status=1

export QT_QPA_PLATFORM=offscreen
# Any sanitizer report fails the run.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0

jobs=${RIVEK_TEST_JOBS:-$(nproc)}
logs=build/logs
mkdir -p "$logs"

# start_leg NAME COMMAND...: runs COMMAND in the background, its output to
# the leg's log; wait_legs prints each log as its leg ends and joins the
# statuses. A leg that cannot run here exits with status 77, its reason the
# last line of its output: it is reported as skipped, never as passed. A
# further leg (another platform) is one more start_leg.
skipped=77
declare -A leg_of=()
start_leg() {
  local name=$1
  shift
  echo "=== $name: started (log in $logs/$name.log) ==="
  "$@" >"$logs/$name.log" 2>&1 </dev/null &
  leg_of[$!]=$name
}

wait_legs() {
  local pid name code
  while ((${#leg_of[@]})); do
    code=0
    wait -n -p pid "${!leg_of[@]}" || code=$?
    name=${leg_of[$pid]}
    unset "leg_of[$pid]"
    echo "=== test suite: $name ==="
    cat "$logs/$name.log"
    if ((code == 0)); then
      echo "=== $name: passed ==="
    elif ((code == skipped)); then
      echo "=== $name: skipped ($(tail -n 1 "$logs/$name.log")) ==="
    else
      echo "=== $name: FAILED ($code) ==="
      status=1
    fi
  done
}

# One Linux preset: configured, built, and its tests run in parallel.
linux_leg() {
  local preset=$1
  cmake --preset "$preset" &&
    cmake --build --preset "$preset" -j "$(nproc)" &&
    ctest --preset "$preset" -j "$jobs"
}

SECONDS=0
start_leg release linux_leg release
start_leg asan linux_leg asan
# In a session of its own, so that an interrupted run stops its Wine too;
# its programs choose their own platform and run without the sanitizers.
start_leg windows env -u QT_QPA_PLATFORM -u ASAN_OPTIONS -u UBSAN_OPTIONS -u LSAN_OPTIONS \
  setsid scripts/windows-leg.sh
windows_leg=$!
trap 'kill -- -"$windows_leg" 2>/dev/null; exit 130' INT TERM
wait_legs
echo "=== all legs done in ${SECONDS} s ==="
exit $status
