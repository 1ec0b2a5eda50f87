// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/programwindow.h"

#include <QCloseEvent>

namespace rivek::ui {

ProgramWindow::ProgramWindow(QWidget *parent) : QMainWindow(parent) {}

void ProgramWindow::messageClosed()
{
    if (m_openMessages > 0)
        --m_openMessages;
    deleteWhenFree();
}

void ProgramWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted() || m_leaving)
        return;
    m_leaving = true;
    // Nothing still queued for the window can reach its controls.
    if (QWidget *client = centralWidget())
        client->setEnabled(false);
    if (QWidget *menu = menuWidget())
        menu->setEnabled(false);
    deleteWhenFree();
}

void ProgramWindow::deleteWhenFree()
{
    if (m_leaving && m_openMessages == 0)
        deleteLater();
}

} // namespace rivek::ui
