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

// What each piece reads as now, by number: a fixed box's text (Start
// rewrites some of them for the subject) and a gap's as its neighbours read
// it (what it shows once solved, else its base form).
struct PieceTexts
{
    std::span<const QString> fixed;
    std::span<const QString> gaps;
};

// "… Kati és Péter [gap] a lakás …, 2": a few words on either side of the
// gap, enough to know where it stands, then its number; the first gap's
// also the story's count of gaps ("[gap] Kati és …, 1 of 36").
QString gapName(const StoryData &data, std::span<const StoryPiece> order, int gap,
                const PieceTexts &texts);

// Whether gap's name reads the gap `other` before it.
bool namesBefore(std::span<const StoryPiece> order, int gap, int other, const PieceTexts &texts);

} // namespace rivek
