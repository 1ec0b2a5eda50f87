// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/commutewindow.h"

#include "gapfill/commutestory.h"

namespace rivek {

namespace {

// The frame as in exercise 3 but for the heading and the buttons.
const ui::FrameLayout frameLayout = storyFrame(6240, {{{"GoTo1", "&1", 8040, 0, true},
                                                       {"GoTo2a", "2&a", 8640, 0, true},
                                                       {"GoTo2b", "2&b", 7440, 480, false},
                                                       {"GoTo3", "&3", 8040, 480, true},
                                                       {"GoTo4", "&4", 8640, 480, false}}});

// The frame leaves the bottom right corner to Next.
constexpr std::array<Corner, 6> lines{{
    {0, 960},
    {9120, 960},
    {9120, 4800},
    {7200, 4800},
    {7200, 5280},
    {0, 5280},
}};

const StoryWindowLayout storyLayout{7680, 6375, 375, 3480, 240, 3960, 120, 2295, lines};

} // namespace

CommuteWindow::CommuteWindow(ui::ExerciseNavigator &navigator, QWidget *parent)
    : StoryWindow(frameLayout, storyLayout, std::make_unique<CommuteStory>(), navigator, parent)
{
    finishStoryLoad();
}

} // namespace rivek
