#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Installs what is missing, then builds and runs the whole suite twice:
# as released, and under AddressSanitizer and UndefinedBehaviorSanitizer;
# beside them, the Windows build under Wine (scripts/windows-leg.sh).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests release asan

# The Windows leg runs beside the Linux ones, in a process group of its own
# that an interrupted run stops; its output comes at the end.
mkdir -p build
windows_log=build/windows-leg.log
setsid scripts/windows-leg.sh >"$windows_log" 2>&1 </dev/null &
windows_leg=$!
trap 'kill -- -"$windows_leg" 2>/dev/null; exit 130' INT TERM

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

for preset in release asan; do
  echo "=== test suite: $preset ==="
  ctest --preset "$preset" || status=1
done

echo "=== Windows build under Wine ==="
windows_status=0
wait "$windows_leg" || windows_status=$?
cat "$windows_log"
((windows_status == 0)) || status=1
exit $status
