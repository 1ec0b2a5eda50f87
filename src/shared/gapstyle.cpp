// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/gapstyle.h"

#include "shared/texts.h"

namespace rivek {

namespace {

// The kind's pair of colours in gapColours.
std::size_t colourRow(GapKind kind)
{
    // Rows count pairs, not single entries. Row 1 belongs to none of these kinds, so it is
    // skipped.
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

} // namespace

std::optional<BgrColour> colourFromText(QStringView text)
{
    // At least one digit after "&H" and at most eight, which is what 32 bits hold.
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
    // The open colour comes first in each pair, the solved one after it: a solved Verb reads entry
    // 2 * 2 + 1 = 5.
    const QStringView colour = gapColours[2 * colourRow(kind) + (solved ? 1 : 0)];
    return {
        .locked = solved,
        .text = solved ? brightWhite : black,
        .background = colourFromText(colour).value_or(brightWhite),
        .fontSize = 12.0,
    };
}

} // namespace rivek
