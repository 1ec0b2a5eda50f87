#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Puts espeak-ng 1.51 for Windows (x86_64-w64-mingw32: libespeak-ng-1.dll,
# its import library and headers, and the data of the Hungarian voice) where
# the windows preset looks for it, ~/.cache/rivek/espeak-ng-1.51-mingw-w64,
# or into FOLDER, and prints where it is. It is built once from Debian's own
# espeak-ng source, which comes through a sources list and package lists of
# this script's own (the system's apt sources stay as they are): the library
# cross-built with Debian's mingw-w64, without audio output, MBROLA, Klatt,
# sonic or the asynchronous interface, none of which the program uses; the
# voice data compiled by a native espeak-ng built from the same source, as
# Debian compiles its espeak-ng-data, so that both speak alike.
# Usage: scripts/windows-espeak.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

name=espeak-ng-1.51-mingw-w64
source_version=1.51+dfsg-10+deb12u2
cache=$HOME/.cache/rivek
dest=$(realpath -m "${1:-$cache/$name}")
jobs=$(nproc)
((jobs > 8)) && jobs=8

# need PACKAGE...: installs those of the Debian packages that are missing;
# debian_source WORK PACKAGE VERSION: Debian's source, unpacked in WORK.
source scripts/need-packages.sh

if [ -f "$dest/lib/libespeak-ng.dll.a" ] && [ -f "$dest/share/espeak-ng-data/hu_dict" ]; then
  echo "$dest"
  exit 0
fi
mkdir -p "$(dirname "$dest")"
# Built beside its place and moved there whole, so that a run cut short
# leaves no half tree where the preset looks.
staging=$(mktemp -d "$dest.partial.XXXXXX")
work=$cache/espeak-source
trap 'rm -rf "$staging" "$work/cross" "$work/native"' EXIT

echo "Building $name from Debian's espeak-ng $source_version source: about a minute" >&2
need autoconf automake libtool make gcc libc6-dev dpkg-dev xz-utils \
  gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
debian_source "$work" espeak-ng "$source_version"

# espeak-ng 1.51 builds only in its own tree: one copy for each compiler.
without=(--without-pcaudiolib --without-klatt --without-speechplayer --without-mbrola
  --without-sonic --without-async --without-extdict-ru --without-extdict-cmn --without-extdict-yue)
for copy in cross native; do
  rm -rf "${work:?}/$copy"
  cp -a "$src" "$work/$copy"
  (cd "$work/$copy" && ./autogen.sh >/dev/null 2>&1)
done

# The library, a DLL that needs only Windows' own (libtool makes one only
# when told that it leaves nothing undefined).
(
  cd "$work/cross"
  ./configure -q --host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix \
    CXX=x86_64-w64-mingw32-g++-posix --disable-static --enable-shared "${without[@]}" >&2
  make -s -j "$jobs" src/libespeak-ng.la LDFLAGS=-no-undefined >&2
)
# The voice data: phonemes, intonations and the Hungarian dictionary.
(
  cd "$work/native"
  ./configure -q --disable-shared "${without[@]}" >&2
  make -s -j "$jobs" src/espeak-ng >&2
  make -s phsource/phonemes.stamp espeak-ng-data/hu_dict >&2
)

tree=$staging/$name
mkdir -p "$tree/bin" "$tree/lib" "$tree/include/espeak-ng" "$tree/share/espeak-ng-data/lang/urj"
x86_64-w64-mingw32-strip --strip-unneeded -o "$tree/bin/libespeak-ng-1.dll" \
  "$work/cross/src/.libs/libespeak-ng-1.dll"
cp "$work/cross/src/.libs/libespeak-ng.dll.a" "$tree/lib/"
cp "$src"/src/include/espeak-ng/{speak_lib,espeak_ng,encoding}.h "$tree/include/espeak-ng/"
# Only what the Hungarian voice reads.
data=$work/native/espeak-ng-data
cp "$data"/{phontab,phondata,phonindex,intonations,hu_dict} "$tree/share/espeak-ng-data/"
cp "$data/lang/urj/hu" "$tree/share/espeak-ng-data/lang/urj/"
cp "$src/debian/copyright" "$tree/share/COPYRIGHT.espeak-ng"
cat >"$tree/share/README" <<README
espeak-ng 1.51 (libespeak-ng-1.dll and the data of its Hungarian voice) for
x86_64-w64-mingw32, built on Debian from Debian's own espeak-ng $source_version
source package (Debian's patches applied) with Debian's mingw-w64, by
scripts/windows-espeak.sh of Rivek!.

Switched off: ${without[*]#--without-}.

share/espeak-ng-data holds only what the "hu" voice reads, compiled by a
native espeak-ng from the same source. espeak-ng is under the GPL-3.0 or
later; see share/COPYRIGHT.espeak-ng.
README
mv "$tree" "$dest"
echo "$dest"
