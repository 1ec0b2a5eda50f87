// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/instantaccesskeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QShortcutEvent>

namespace rivek::ui {

InstantAccessKeys::InstantAccessKeys()
{
    QCoreApplication::instance()->installEventFilter(this);
}

InstantAccessKeys::~InstantAccessKeys()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool InstantAccessKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return false;
    if (button->isEnabled() && button->isVisible())
        button->click();
    return true;
}

} // namespace rivek::ui
