// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/story.h"

// Exercise 3: two people's day out, 36 gaps, with a strip of drawings that
// follows the focused gap.
namespace rivek {

// Exercise 3's strip of twelve drawings: the middle frame shows position
// picpos, the side frames its neighbours. The arrows keep a position of
// their own, arrowpos, and step from there.
class PictureStrip
{
public:
    static constexpr int lastPosition = 11;

    int picpos() const { return m_picpos; }
    int arrowpos() const { return m_arrowpos; }

    // kepvalt: the strip follows a gap, whose picture is `position`.
    void kepvalt(int position, GapView &view);
    // Fills the three frames for picpos.
    void kepvalt3(GapView &view);
    void image4Click(GapView &view); // left arrow
    void image5Click(GapView &view); // right arrow

private:
    int m_picpos = 0;
    int m_arrowpos = 0;
};

namespace story3 {
inline constexpr int gapCount = 36;
extern const StoryData data;
// The strip position that focusing a gap shows.
int pictureOf(int gap);
} // namespace story3

class Story3 : public Story
{
public:
    Story3() : Story(story3::data) {}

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
