// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "controls/languageruns.h"
#include "shared/messageicon.h"

#include <QString>

class QWidget;

namespace rivek::ui {

// How the program tells the learner something: a modal message box with one
// OK button, and the beep. Every window is handed one; tests record instead.
class Feedback
{
public:
    virtual ~Feedback() = default;
    // Returns when the box is closed. Line breaks may be CR LF. `hungarian`
    // are the Hungarian parts of the text, as offsets into it.
    virtual void message(QWidget *parent, MessageIcon icon, const QString &title,
                         const QString &text, const HungarianRuns &hungarian) = 0;
    void message(QWidget *parent, MessageIcon icon, const QString &title, const QString &text)
    {
        message(parent, icon, title, text, {});
    }
    // Never waits.
    virtual void beep() = 0;
};

} // namespace rivek::ui
