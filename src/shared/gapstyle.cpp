// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/gapstyle.h"

#include "shared/texts.h"

#include <array>

namespace rivek {

namespace {

// The kind's pair of colours in gapColours.
std::size_t colourRow(GapKind kind)
{
    switch (kind) {
    case GapKind::Place:
        return 0;
    case GapKind::Verb:
        return 2;
    case GapKind::Object:
        return 3;
    }
    return 0;
}

constexpr std::array<const char16_t *, 4> kinds{u"h", u"a", u"al", u"t"};

int kindIndex(QStringView kind)
{
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kind == QStringView(kinds[i]))
            return static_cast<int>(i);
    }
    return -1;
}

QString kindWithColour(BgrColour colour, int offset)
{
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (colourFromText(gapColours[2 * i + offset]) == colour)
            return QString::fromUtf16(kinds[i]);
    }
    return {};
}

} // namespace

std::optional<BgrColour> colourFromText(QStringView text)
{
    if (!text.startsWith(u"&H", Qt::CaseInsensitive) || text.size() < 3 || text.size() > 10)
        return std::nullopt;
    bool ok = false;
    const uint value = text.sliced(2).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<BgrColour>(value);
}

GapLook gapLook(GapKind kind, bool solved)
{
    const QStringView colour = gapColours[2 * colourRow(kind) + (solved ? 1 : 0)];
    return {
        .locked = solved,
        .text = solved ? brightWhite : black,
        .background = colourFromText(colour).value_or(brightWhite),
        .fontSize = 12.0,
    };
}

void switchGapLook(GapLook &box, QStringView kind)
{
    const int found = kindIndex(kind);
    const auto k = static_cast<std::size_t>(found);
    if (box.locked) {
        box.text = black;
        box.locked = false;
        box.fontSize = 12.0;
        if (found >= 0)
            box.background = colourFromText(gapColours[2 * k]).value_or(box.background);
    } else {
        box.text = brightWhite;
        box.locked = true;
        if (found >= 0)
            box.background = colourFromText(gapColours[2 * k + 1]).value_or(box.background);
    }
}

QString kindOfOpenColour(BgrColour colour) { return kindWithColour(colour, 0); }
QString kindOfSolvedColour(BgrColour colour) { return kindWithColour(colour, 1); }

} // namespace rivek
