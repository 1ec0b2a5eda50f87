// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "exercises/storywindow.h"

#include <array>

namespace rivek {

namespace ui {
class PictureBox;
class PictureButton;
} // namespace ui

// Exercise 3: the story of a day out, with its strip of drawings.
class DayOutWindow : public StoryWindow
{
    Q_OBJECT

public:
    explicit DayOutWindow(ui::ExerciseNavigator &navigator, QWidget *parent = nullptr);

    // The day out's run, its strip included.
    const GapFill &dayout() const { return flow(); }
    ui::PictureBox *stripFrame(StripFrame frame) const { return m_frames[std::size_t(frame)]; }
    // The strip's arrows.
    ui::PictureButton *backArrow() const { return m_backArrow; }
    ui::PictureButton *onArrow() const { return m_onArrow; }

private:
    void buildStrip();
    // The three frames for where the strip stands, with what each shows for
    // those who cannot see it.
    void drawStrip();
    void sayCurrentPicture();

    std::array<ui::PictureBox *, 3> m_frames{};
    ui::PictureButton *m_backArrow = nullptr;
    ui::PictureButton *m_onArrow = nullptr;
};

} // namespace rivek
