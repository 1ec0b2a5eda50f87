#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Puts a Qt 6.4.2 for Windows (x86_64-w64-mingw32: Core, Gui, Widgets and
# Test, the windows platform plug-in and the windowsvista style) where the
# windows preset looks for it, ~/.cache/rivek/qt-6.4.2-mingw-w64, or into
# FOLDER, and prints where it is. A built tree lying beside the checkout
# (../shared/toolchains/qt-6.4.2-mingw-w64.tar.zst, or the archive that
# RIVEK_QT_ARCHIVE names) is unpacked; otherwise, or with --from-source, the
# same tree is built from Debian's own qt6-base source with Debian's
# mingw-w64 and the system's Qt tools, which takes 20 minutes or more. The
# source comes through a sources list and package lists of this script's
# own: the system's apt sources stay as they are.
# Usage: scripts/windows-qt.sh [--from-source] [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

name=qt-6.4.2-mingw-w64
source_version=6.4.2+dfsg-10
from_source=false
if [ "${1:-}" = --from-source ]; then
  from_source=true
  shift
fi
cache=$HOME/.cache/rivek
dest=$(realpath -m "${1:-$cache/$name}")
archive=${RIVEK_QT_ARCHIVE:-../shared/toolchains/$name.tar.zst}
jobs=$(nproc)
((jobs > 8)) && jobs=8

# need PACKAGE...: installs those of the Debian packages that are missing;
# debian_source WORK PACKAGE VERSION: Debian's source, unpacked in WORK.
source scripts/need-packages.sh

if [ -f "$dest/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  echo "$dest"
  exit 0
fi
mkdir -p "$(dirname "$dest")"
# Unpacked or built beside its place and moved there whole, so that a run cut
# short leaves no half tree where the preset looks.
staging=$(mktemp -d "$dest.partial.XXXXXX")
trap 'rm -rf "$staging"' EXIT

if ! $from_source && [ -f "$archive" ]; then
  need zstd
  echo "Unpacking $archive" >&2
  tar -I zstd -xf "$archive" -C "$staging"
  mv "$staging/$name" "$dest"
  echo "$dest"
  exit 0
fi

echo "Building $name from Debian's qt6-base $source_version source: 20 minutes or more" >&2
need cmake ninja-build perl dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools \
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
work=$cache/qt-source
debian_source "$work" qt6-base "$source_version"

# The cross compiler: posix threads, for std::thread and std::mutex.
toolchain=$work/mingw-w64-posix.cmake
cat >"$toolchain" <<'TOOLCHAIN'
# Cross toolchain: Debian's mingw-w64, posix thread model (std::thread/std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   /usr/bin/${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER  /usr/bin/${TOOLCHAIN_PREFIX}-windres)
set(CMAKE_AR           /usr/bin/${TOOLCHAIN_PREFIX}-ar)
set(CMAKE_RANLIB       /usr/bin/${TOOLCHAIN_PREFIX}-ranlib)
set(CMAKE_STRIP        /usr/bin/${TOOLCHAIN_PREFIX}-strip)
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX} ${CMAKE_FIND_ROOT_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN

# What a Rivek! window needs and no more. The +dfsg tarball has no wintab,
# so no tablet events and no Direct2D; with Direct2D off, 6.4.2's windows
# plug-in links only without DirectWrite 3.
features=(sql network dbus printsupport concurrent xml opengl dynamicgl vulkan jpeg gif ico zstd
  glib icu tabletevent direct2d directwrite3 system_zlib system_png system_pcre2 system_harfbuzz
  system_freetype)
switches=()
for f in "${features[@]}"; do
  switches+=("-DFEATURE_$f=OFF")
done
rm -rf "$work/build"
cmake -G Ninja -S "$src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$dest" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "${switches[@]}" >&2
cmake --build "$work/build" --parallel "$jobs" >&2
DESTDIR=$staging cmake --install "$work/build" --strip >&2
tree=$staging$dest

# Relocatable: the toolchain file is found beside the tree, wherever it lies.
mkdir -p "$tree/share"
cp "$toolchain" "$tree/share/"
sed -i "s|\"$toolchain\"|\"\${CMAKE_CURRENT_LIST_DIR}/../../../share/mingw-w64-posix.cmake\"|" \
  "$tree/lib/cmake/Qt6/qt.toolchain.cmake"
grep -q 'CMAKE_CURRENT_LIST_DIR}/../../../share/mingw-w64-posix.cmake' \
  "$tree/lib/cmake/Qt6/qt.toolchain.cmake"
cp "$src/debian/copyright" "$tree/share/COPYRIGHT.qt6-base"
cat >"$tree/share/README" <<README
Qt 6.4.2 (qtbase: Core, Gui, Widgets, Test; the windows platform plug-in and the
windowsvista style) for x86_64-w64-mingw32, cross-built on Debian from Debian's
own qt6-base $source_version source package (Debian's patches applied) with
Debian's mingw-w64 (posix threads) and the host's Qt 6.4.2 tools, by
scripts/windows-qt.sh of Rivek!.

Switched off: ${features[*]}.

Use: cmake -DCMAKE_TOOLCHAIN_FILE=<this tree>/lib/cmake/Qt6/qt.toolchain.cmake
(it chain-loads share/mingw-w64-posix.cmake). The tree is relocatable.
Qt is under the LGPL-3.0 (and GPL); see share/COPYRIGHT.qt6-base.
README
mv "$tree" "$dest"
rm -rf "$work/build"
echo "$dest"
