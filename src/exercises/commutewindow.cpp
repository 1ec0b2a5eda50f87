// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "exercises/commutewindow.h"

#include "gapfill/commutestory.h"

namespace rivek {

namespace {

// The frame as in exercise 3 but for the heading and the buttons.
const ui::FrameLayout frameLayout = storyFrame(
    6240, {{{.name = "GoTo1", .caption = "&1", .left = 8040, .top = 0, .enabled = true},
            {.name = "GoTo2a", .caption = "2&a", .left = 8640, .top = 0, .enabled = true},
            {.name = "GoTo2b", .caption = "2&b", .left = 7440, .top = 480, .enabled = false},
            {.name = "GoTo3", .caption = "&3", .left = 8040, .top = 480, .enabled = true},
            {.name = "GoTo4", .caption = "&4", .left = 8640, .top = 480, .enabled = false}}});

// The frame leaves the bottom right corner to Next.
constexpr std::array<Corner, 6> lines{{
    {0, 960},
    {9120, 960},
    {9120, 4800},
    {7200, 4800},
    {7200, 5280},
    {0, 5280},
}};

const StoryWindowLayout storyLayout{
    .nextLeft = 7680,
    .headingWidth = 6375,
    .headingHeight = 375,
    .subjectLabelLeft = 3480,
    .subjectLabelTop = 240,
    .subjectsLeft = 3960,
    .subjectsTop = 120,
    .subjectsWidth = 2295,
    .lines = lines,
};

} // namespace

CommuteWindow::CommuteWindow(ui::ExerciseNavigator &navigator, QWidget *parent)
    : StoryWindow(frameLayout, storyLayout, std::make_unique<CommuteStory>(), navigator, parent)
{
    finishStoryLoad();
}

} // namespace rivek
