#!/usr/bin/env bash
# Installs what building, running and testing need, then configures and builds.
# Usage: scripts/setup.sh PRESET [PRESET...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
  fonts-liberation fonts-liberation2
  # end-to-end test in a real X server, read through the accessibility tree
  xvfb xauth openbox xdotool x11-utils x11-xkb-utils wmctrl imagemagick
  dbus dbus-x11 at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
  qt6ct # a dark system palette for the dark screenshots
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

for preset in "$@"; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
done
