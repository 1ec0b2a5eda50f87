#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Installs what building and running need (with --tests, also what the tests
# need, the Windows build's and its tests' under Wine included; with --bench,
# what the tests and scripts/bench.sh need), then configures and builds.
# Usage: scripts/setup.sh [--tests|--bench] PRESET [PRESET...]
set -euo pipefail
cd "$(dirname "$0")/.."

lists=(packaging/packages/build packaging/packages/runtime)
case "${1:-}" in
--tests)
  lists+=(packaging/packages/test packaging/packages/windows)
  shift
  ;;
--bench)
  lists+=(packaging/packages/test packaging/packages/windows packaging/packages/bench)
  shift
  ;;
esac

# Each package once, where the lists share one.
packages=()
declare -A listed=()
while read -r p; do
  [ -n "${listed[$p]:-}" ] && continue
  listed[$p]=1
  packages+=("$p")
done < <(grep -hv '^\s*\(#\|$\)' "${lists[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# sudo is of use where it needs no password, or where it can ask for one;
# otherwise, as without sudo, the line for an administrator.
may_sudo() {
  command -v sudo >/dev/null || return 1
  sudo -n true 2>/dev/null && return 0
  [ -t 0 ] && sudo -v
}

if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    sudo=()
  elif may_sudo; then
    sudo=(sudo)
  else
    echo "These packages are missing, and installing them needs root. Ask an administrator to run:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

for preset in "$@"; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
done
