# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""Whether two pictures of a window look alike, as the Windows build under
Wine must look like the Linux one: the same size, the same colours over every
area, and differences only where letters are drawn (their hinting and
smoothing differ by a pixel here and there, even from the same font file).

A pixel may differ only near an edge that both pictures have there, such as
a letter's; a face, a background or a box of another colour has no edge
inside it. A text caret (an upright line one pixel wide) may be on in one
picture and off in the other. Colours that cover a visible share of the picture (a greyed
caption, a highlight) must cover about as much in the other.
"""

import collections
import subprocess

# A channel may be this much off: the same colour, blended by another path.
FUZZ = 2
# How far from an edge a letter's pixels may move.
NEAR = 2
# A colour is a box's or a caption's, not a letter edge's blend, from this
# share of the picture.
COLOUR_SHARE = 0.001


def load(path):
    """Width, height and the RGB bytes of a picture (ImageMagick reads it)."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True, timeout=30).stdout.split()
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                          check=True, timeout=30).stdout
    return int(size[0]), int(size[1]), data


def differs(data, a, b):
    return max(abs(data[a] - data[b]), abs(data[a + 1] - data[b + 1]),
               abs(data[a + 2] - data[b + 2])) > FUZZ


def edges(width, height, data):
    """The pixels beside a neighbour of another colour, one byte each, widened
    by NEAR in every direction, as a number whose byte i is pixel i."""
    marked = bytearray(width * height)
    for y in range(height):
        row = y * width
        for x in range(width):
            i = row + x
            if x + 1 < width and differs(data, 3 * i, 3 * (i + 1)):
                marked[i] = marked[i + 1] = 1
            if y + 1 < height and differs(data, 3 * i, 3 * (i + width)):
                marked[i] = marked[i + width] = 1
    mask = int.from_bytes(marked, "little")
    # Shifting by whole bytes moves the mask by pixels; a row's end wraps
    # onto the next row's start, which only widens the tolerance there.
    for step in (8, 8 * width):
        widened = mask
        for k in range(1, NEAR + 1):
            widened |= (mask << (k * step)) | (mask >> (k * step))
        mask = widened
    return mask & ((1 << (8 * width * height)) - 1)


def colours(width, height, data):
    return collections.Counter(data[3 * i:3 * i + 3] for i in range(width * height))


def compare(expected_path, shown_path):
    """What is unlike in shown_path against expected_path; empty if alike."""
    width, height, expected = load(expected_path)
    shown_width, shown_height, shown = load(shown_path)
    if (width, height) != (shown_width, shown_height):
        return [f"{shown_width}x{shown_height} instead of {width}x{height}"]
    problems = []
    different = bytearray(width * height)
    for i in range(width * height):
        o = 3 * i
        if max(abs(expected[o] - shown[o]), abs(expected[o + 1] - shown[o + 1]),
               abs(expected[o + 2] - shown[o + 2])) > FUZZ:
            different[i] = 1
    lettering = edges(width, height, expected) & edges(width, height, shown)
    off = int.from_bytes(different, "little") & ~lettering
    # A text caret, one pixel wide, is on or off as its blinking has it
    # when the picture is taken: upright lines of one pixel do not count.
    off &= (off << 8) | (off >> 8)
    if off:
        pixels = off.to_bytes(width * height, "little")
        where = [i for i, value in enumerate(pixels) if value]
        first = where[0]
        problems.append(f"{len(where)} pixels of another colour away from any letter, the "
                        f"first at ({first % width}, {first // width}): "
                        f"#{expected[3 * first:3 * first + 3].hex()} shown as "
                        f"#{shown[3 * first:3 * first + 3].hex()}")
    counted = colours(width, height, expected), colours(width, height, shown)
    least = COLOUR_SHARE * width * height
    for colour in sorted(set(counted[0]) | set(counted[1])):
        wanted, got = counted[0][colour], counted[1][colour]
        if max(wanted, got) >= least and min(wanted, got) < max(wanted, got) / 2:
            problems.append(f"#{colour.hex()} covers {got} pixels instead of {wanted}")
    return problems
