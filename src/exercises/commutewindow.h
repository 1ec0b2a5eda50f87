// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "exercises/storywindow.h"

namespace rivek {

// Exercise 4: the story of a commute to work.
class CommuteWindow : public StoryWindow
{
    Q_OBJECT

public:
    explicit CommuteWindow(ui::ExerciseNavigator &navigator, QWidget *parent = nullptr);
};

} // namespace rivek
