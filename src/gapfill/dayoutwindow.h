// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/storywindow.h"

namespace rivek {

class DayOutStory;

namespace ui {
class PictureButton;
}

// Exercise 3: the story of a day out, with its strip of drawings.
class DayOutWindow : public StoryWindow
{
    Q_OBJECT

public:
    explicit DayOutWindow(ui::ExerciseNavigator &navigator, QWidget *parent = nullptr);

    DayOutStory &dayout();
    // The strip's arrows.
    ui::PictureButton *backArrow() const { return m_backArrow; }
    ui::PictureButton *onArrow() const { return m_onArrow; }

private:
    void buildStrip();

    ui::PictureButton *m_backArrow = nullptr;
    ui::PictureButton *m_onArrow = nullptr;
};

} // namespace rivek
