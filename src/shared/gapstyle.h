// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace rivek {

// Colours are kept as 0x00BBGGRR: blue in the high byte, red in the low one.
using BgrColour = std::uint32_t;

inline constexpr BgrColour black = 0x000000;
inline constexpr BgrColour brightWhite = 0xFFFFFF;

constexpr int redOf(BgrColour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(BgrColour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(BgrColour c) { return static_cast<int>((c >> 16) & 0xFF); }

// "&H10BBFF" -> 0x10BBFF. Nothing for a text that is not such a colour.
std::optional<BgrColour> colourFromText(QStringView text);

// What switchGapLook reads and writes of a gap box.
struct GapLook
{
    bool locked = false;
    BgrColour text = black;
    BgrColour background = brightWhite;
    double fontSize = 12.0;
};

// Switches a gap between its open look and its solved look. An unknown kind
// leaves the background as it was.
void switchGapLook(GapLook &box, QStringView kind);

// The kind whose open (or solved) colour is the given one, from gapColours.
// Empty when no kind has it.
QString kindOfOpenColour(BgrColour colour);
QString kindOfSolvedColour(BgrColour colour);

} // namespace rivek
