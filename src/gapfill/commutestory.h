// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/story.h"

// Exercise 4: a commute to work, 25 gaps.
namespace rivek {

namespace commute {
inline constexpr int gapCount = 25;
extern const StoryData data;
extern const QUtf8StringView ikAdvice;
} // namespace commute

class CommuteStory : public Story
{
public:
    CommuteStory() : Story(commute::data) {}

    // Under "én", "dolgozok", "utazok" and "lakok" are advised towards the
    // "-m" forms rather than refused.
    Recheck recheck(int gap, int subject, QStringView squeezed) const override;
};

} // namespace rivek
