// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/story.h"

#include <QString>
#include <span>
#include <vector>

// How a story reads aloud: its gaps and fixed pieces line by line, so a
// screen reader can say where a gap stands without the picture of the page.
namespace rivek {

struct StoryPiece
{
    bool isGap;
    int index; // the gap's number, or the fixed box's
};

// Line by line from the top, left to right within a line.
std::vector<StoryPiece> readingOrder(const StoryData &data);

// The text a piece shows, tidied for reading: blanks squeezed, none
// before a punctuation mark, no line break.
QString readableText(QStringView text);

// "… Kati és Péter [gap] a lakás …, 2 of 36": the pieces on either side
// of the gap, as many as make a few words, then its number. A neighbouring
// gap reads as its base form; `fixedTexts` gives each fixed box's text now
// (by box number; Start rewrites some of them for the subject).
QString gapName(const StoryData &data, std::span<const StoryPiece> order, int gap,
                std::span<const QString> fixedTexts);

} // namespace rivek
