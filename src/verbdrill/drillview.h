// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/messageicon.h"

#include <QString>

namespace rivek {

// The controls of the verb drill window that its flow drives.
enum class DrillControl {
    Caption, // the window's own caption
    Start,   // Start / Restart
    Next,
    Solution,
    GoTo1,  // switch to exercise 1
    GoTo2a, // switch to exercise 2a
    Plus,
    PlusHint,    // hint to the Plus button
    Instruction, // instruction line
    VerbHint,    // the verb hint of exercise 1, the question of 2a
    DrawCount,   // count of a Plus run
    Answer,
    BeforeGap,
    AfterGap,
    Transcript,
    Picture, // person picture or sign
};

// What the flow needs of its window. The window holds no rules of its own.
class DrillView
{
public:
    virtual ~DrillView() = default;
    virtual void setText(DrillControl ctl, const QString &text) = 0;
    virtual QString text(DrillControl ctl) const = 0;
    // Adds to the end of a text box, leaving what the learner may have typed there.
    virtual void appendText(DrillControl ctl, const QString &text) = 0;
    virtual void setVisible(DrillControl ctl, bool visible) = 0;
    // The control's own visible setting, whether or not its window is shown.
    virtual bool isVisible(DrillControl ctl) const = 0;
    virtual void setEnabled(DrillControl ctl, bool enabled) = 0;
    virtual void setDefault(DrillControl ctl, bool isDefault) = 0;
    // Icon resource number for the picture; 0 clears it.
    virtual void setPicture(int icon) = 0;
    virtual void setPictureBorder(bool border) = 0;
    virtual void focus(DrillControl ctl) = 0;
    virtual void beep() = 0;
    virtual void message(MessageIcon icon, const QString &title, const QString &text) = 0;
};

} // namespace rivek
