// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/story.h"

// Exercise 3: two people's day out, 36 gaps, with a strip of drawings that
// follows the focused gap.
namespace rivek {

namespace dayout {
inline constexpr int gapCount = 36;
inline constexpr int pictureCount = 12;
extern const StoryData data;
// What the drawing at a strip position shows, for those who cannot see it.
// English, for translated(); empty for a position without a drawing.
QUtf8StringView pictureText(int position);
} // namespace dayout

class DayOutStory : public Story
{
public:
    DayOutStory() : Story(dayout::data) {}

    // Under "Kati és Péter", gap 1 also takes the plural "kilépnek", typed
    // without blanks around it.
    Recheck recheck(int gap, int subject, QStringView squeezed) const override;
};

} // namespace rivek
