// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rivek {

// Colours are kept as 0x00BBGGRR: blue in the high byte, red in the low one.
using BgrColour = std::uint32_t;

inline constexpr BgrColour black = 0x000000;
inline constexpr BgrColour brightWhite = 0xFFFFFF;

constexpr int redOf(BgrColour c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(BgrColour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(BgrColour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// "&H10BBFF" -> 0x10BBFF. Nothing for a text that is not such a colour.
std::optional<BgrColour> colourFromText(QStringView text);

// What a gap asks for; each kind has its own pair of colours.
enum class GapKind
{
    Place,  // "h": a place or time expression
    Verb,   // "al": a verb form with its prefixes
    Object, // "t": an object with the accusative ending
};

// The kind the colour table's word names ("h", "al", "t"); nothing for any
// other text, a part of a word included.
constexpr std::optional<GapKind> gapKindNamed(std::u16string_view word)
{
    if (word == u"h")
        return GapKind::Place;
    if (word == u"al")
        return GapKind::Verb;
    if (word == u"t")
        return GapKind::Object;
    return std::nullopt;
}

// How a gap box looks.
struct GapLook
{
    bool locked = false;
    BgrColour text = black;
    BgrColour background = brightWhite;
    double fontSize = 12.0;

    bool operator==(const GapLook &) const = default;
};

// The design's colour rule: an open gap is editable, black on its kind's
// open colour; a solved one is locked, white on its kind's solved colour.
GapLook gapLook(GapKind kind, bool solved);

} // namespace rivek
