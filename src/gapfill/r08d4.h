// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/gapwindow.h"

namespace rivek {

// Exercise 4: the story of a commute to work.
class r08d4 : public GapWindow
{
    Q_OBJECT

public:
    explicit r08d4(QWidget *parent = nullptr);
};

} // namespace rivek
