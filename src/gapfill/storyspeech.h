// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/gapfill.h"
#include "gapfill/storyreading.h"

#include <QString>
#include <span>
#include <vector>

// What the story windows say aloud, with the pause marks of
// shared/aloud.h.
namespace rivek {

// The sentence the current gap stands in, as the story reads now: the fixed
// pieces as they show, solved gaps as solved, open ones as pauses. `order`
// is the story's readingOrder().
QString storySentenceAloud(const GapFill &flow, std::span<const StoryPiece> order);

// The gap's name as the story reads now: solved neighbours as solved.
QString gapNameNow(const GapFill &flow, std::span<const StoryPiece> order, int gap);

// Every gap's name, the story's texts read once for them all.
std::vector<QString> gapNamesNow(const GapFill &flow, std::span<const StoryPiece> order);

// Whether that name reads the gap `other` before the gap.
bool gapNameReadsBefore(const GapFill &flow, std::span<const StoryPiece> order, int gap, int other);

// A solved gap's phrase.
QString storyPhraseAloud(const GapFill &flow, int gap);

} // namespace rivek
