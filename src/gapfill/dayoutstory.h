// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/story.h"

// Exercise 3: two people's day out, 36 gaps, with a strip of drawings that
// follows the focused gap.
namespace rivek {

// Exercise 3's strip of twelve drawings: the middle frame shows position(),
// the side frames its neighbours. The arrows keep a position of their own,
// arrowPosition(), and step from there.
class PictureStrip
{
public:
    static constexpr int lastPosition = 11;

    int position() const { return m_position; }
    int arrowPosition() const { return m_arrowPosition; }

    // The strip follows a gap, whose picture is `position`.
    void showStripAround(int position, GapView &view);
    // Fills the three frames for position().
    void drawFrames(GapView &view);
    void stepBack(GapView &view); // left arrow
    void stepOn(GapView &view);   // right arrow

private:
    int m_position = 0;
    int m_arrowPosition = 0;
};

namespace dayout {
inline constexpr int gapCount = 36;
extern const StoryData data;
// The strip position that focusing a gap shows.
int pictureOf(int gap);
// What the drawing at a strip position shows, for those who cannot see it.
QStringView pictureText(int position);
} // namespace dayout

class DayOutStory : public Story
{
public:
    DayOutStory() : Story(dayout::data) {}

    // Under "Kati és Péter", gap 1 also takes the plural "kilépnek", typed
    // without blanks around it.
    Recheck recheck(int gap, int subject, QStringView squeezed) const override;
    void gapFocused(int gap, GapView &view) override;

    PictureStrip &strip() { return m_strip; }
    const PictureStrip &strip() const { return m_strip; }

private:
    PictureStrip m_strip;
};

} // namespace rivek
