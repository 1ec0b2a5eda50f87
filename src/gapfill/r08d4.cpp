// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/r08d4.h"

#include "gapfill/story4.h"

namespace rivek {

namespace {

// Sets up one gap exercise from constants: a frame layout, the outline of the story area and a
// story layout. The constructor hands them to GapWindow together with a newly made Story4 that the
// window takes over, then finishes the load.
const ui::FrameLayout frameLayout{
    2160,
    1095,
    6240,
    1815,
    0x000000,
    {{{"Command5", "&1", 8040, 0, true},
      {"Command6", "2&a", 8640, 0, true},
      {"Command7", "2&b", 7440, 480, false},
      {"Command11", "&3", 8040, 480, true},
      {"Command12", "&4", 8640, 480, false}}},
    "Command10",
    735,
    "Label3",
    840,
    5400,
    8415,
    true,
    0xC0FFFF,
    0x404040,
    13.5,
    "Click the \"Start\" button and put your solution in any of the gaps. Then click the "
    "\"Next\" button or press the \"Enter\" key. Go on.",
};

// The frame leaves the bottom right corner to Next.
constexpr std::array<Corner, 6> lines{{
    {0, 960},
    {9120, 960},
    {9120, 4800},
    {7200, 4800},
    {7200, 5280},
    {0, 5280},
}};

// The numbers are taken by position, so a value may not move without its neighbours.
const GapWindowLayout storyLayout{7680, 6375, 375, 3480, 240, 3960, 120, 2295, lines};

} // namespace

r08d4::r08d4(QWidget *parent)
    : GapWindow(frameLayout, storyLayout, std::make_unique<Story4>(), parent)
{
    // Called from the body, so GapWindow's constructor has already finished with the frame, layout
    // and story.
    finishStoryLoad();
}

} // namespace rivek
