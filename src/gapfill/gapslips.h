// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/story.h"
#include "shared/slips.h"

#include <QString>
#include <QStringView>

// What a story's tables know about a gap, for naming a slip.
namespace rivek {

// The gap's kind, its base form and the forms of the other subjects.
slips::Knowledge gapKnowledge(const StoryData &story, int gap, int subject);

// The line naming the slip of a wrong answer in the gap, or empty.
slips::Line gapSlipLine(const StoryData &story, int gap, int subject, QStringView squeezed);

} // namespace rivek
