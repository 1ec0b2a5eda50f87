// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/programwindow.h"

#include "controls/accessibility.h"
#include "frame/feedback.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace rivek::ui {

ProgramWindow::ProgramWindow(Services &services, QWidget *parent)
    : QMainWindow(parent), m_services(services)
{
}

void ProgramWindow::message(MessageIcon icon, const QString &title, const QString &text,
                            const HungarianRuns &hungarian)
{
    if (m_leaving)
        return; // a window on its way out says nothing more
    // Counted for as long as the box is open, even should the box's own
    // event loop see this window closed.
    QPointer<ProgramWindow> self(this);
    ++m_openMessages;
    m_services.feedback.message(this, icon, title, text, hungarian);
    if (self)
        self->messageClosed();
}

QAction *ProgramWindow::addStandardKey(QKeySequence::StandardKey key, const QString &name)
{
    auto *action = new QAction(this);
    action->setObjectName(name);
    action->setShortcuts(key);
    addAction(action);
    return action;
}

void ProgramWindow::beep()
{
    m_services.feedback.beep();
}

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
    if (!m_leaving || m_openMessages > 0)
        return;
    // With a screen reader on, Qt's accessibility bridge keeps a copy of each
    // key for up to 100 ms while the bus answers for it, and loses the copy
    // if the key's widget has gone by then: the window goes a little later.
    if (QAccessible::isActive())
        QTimer::singleShot(500, this, &QObject::deleteLater);
    else
        deleteLater();
}

void ProgramWindow::keyPressEvent(QKeyEvent *event)
{
    if (!pressFocusedButton(this, event))
        QMainWindow::keyPressEvent(event);
}

} // namespace rivek::ui
