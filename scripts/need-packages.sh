# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Sourced by the scripts that build for Windows from Debian's sources: what
# they need installed, and the source they build.
# need PACKAGE...: installs the Debian packages given that are missing.
need() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing, and installing them needs root: ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# debian_source WORK PACKAGE VERSION: Debian's source package PACKAGE at
# VERSION, unpacked in WORK unless it is there already, through a sources
# list and package lists of WORK's own (the system's apt sources stay as they
# are). Sets src to the folder it is unpacked in.
debian_source() {
  local work=$1 package=$2 version=$3 suite mirror
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  mirror=${RIVEK_DEBIAN_MIRROR:-http://deb.debian.org/debian}
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
    >"$work/apt/sources.list"
  local apt_private=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o Dir::Etc::SourceParts=/dev/null -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache")
  # As root apt hands downloads to its own user, who may not write here.
  [ "$(id -u)" -eq 0 ] && apt_private+=(-o APT::Sandbox::User=root)
  src=$work/$package-${version%-*}
  if [ ! -d "$src" ]; then
    apt-get "${apt_private[@]}" -qq update >&2
    (cd "$work" && apt-get "${apt_private[@]}" -qq source "$package=$version" >&2)
  fi
}
