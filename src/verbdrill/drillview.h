// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/messageicon.h"

#include <QString>

namespace rivek {

// The controls of the verb drill window that its flow drives.
enum class DrillCtl {
    Caption,  // the window's own caption
    Command1, // Start / Restart
    Command2, // Next
    Command8, // Solution
    Command5, // switch to exercise 1
    Command6, // switch to exercise 2a
    Plus,
    Label1, // hint to the Plus button
    Label2, // instruction line
    Label3, // verb hint or question
    Label6, // count of a Plus run
    Text1,  // the answer
    Text2,  // before the gap
    Text3,  // after the gap
    Text4,  // transcript
    Image7, // person picture or sign
};

// What the flow needs of its window. The window holds no rules of its own.
class DrillView
{
public:
    virtual ~DrillView() = default;
    virtual void setText(DrillCtl ctl, const QString &text) = 0;
    virtual QString text(DrillCtl ctl) const = 0;
    // Adds to the end of a text box, leaving what the learner may have typed there.
    virtual void appendText(DrillCtl ctl, const QString &text) = 0;
    virtual void setVisible(DrillCtl ctl, bool visible) = 0;
    // The control's own visible setting, whether or not its window is shown.
    virtual bool isVisible(DrillCtl ctl) const = 0;
    virtual void setEnabled(DrillCtl ctl, bool enabled) = 0;
    virtual void setDefault(DrillCtl ctl, bool isDefault) = 0;
    // Icon resource number for Image7; 0 clears it.
    virtual void setPicture(int icon) = 0;
    virtual void setPictureBorder(bool border) = 0;
    virtual void focus(DrillCtl ctl) = 0;
    virtual void beep() = 0;
    virtual void message(MessageIcon icon, const QString &title, const QString &text) = 0;
};

} // namespace rivek
