// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "frame/feedback.h"
#include "platform/eventsound.h"

class QFont;
class QMessageBox;

namespace rivek::ui {

// The room a window manager's title bar needs for this title.
int titleBarWidth(const QString &title, const QFont &font);

// The box message() shows, made and not yet shown: a box at least as wide
// as its title bar.
QMessageBox *makeMessageBox(QWidget *parent, MessageIcon icon, const QString &title,
                            const QString &text, const HungarianRuns &hungarian = {});

// Message boxes of the desktop with drawn icons, and the beep as the
// desktop's event sound (the bell where none can be played). The sound
// server connection, opened at the first beep, lasts as long as this does.
class DesktopFeedback : public Feedback
{
public:
    using Feedback::message;
    void message(QWidget *parent, MessageIcon icon, const QString &title, const QString &text,
                 const HungarianRuns &hungarian) override;
    void beep() override;

private:
    EventSound m_sound;
};

} // namespace rivek::ui
