// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/gapwindow.h"

namespace rivek {

class Story3;

// Exercise 3: the story of a day out, with its strip of drawings.
class r08d3 : public GapWindow
{
    Q_OBJECT

public:
    explicit r08d3(QWidget *parent = nullptr);

    Story3 &story3();
    ui::PictureBox *image4() const { return m_image4; }
    ui::PictureBox *image5() const { return m_image5; }

private:
    void buildStrip();

    ui::PictureBox *m_image4 = nullptr;
    ui::PictureBox *m_image5 = nullptr;
};

} // namespace rivek
