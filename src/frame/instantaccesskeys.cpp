// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/instantaccesskeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace rivek::ui {

namespace {

bool isAlt(const QEvent &event)
{
    return static_cast<const QKeyEvent &>(event).key() == Qt::Key_Alt;
}

} // namespace

InstantAccessKeys::InstantAccessKeys()
{
    QCoreApplication::instance()->installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

InstantAccessKeys::~InstantAccessKeys()
{
    QAccessible::removeActivationObserver(this);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void InstantAccessKeys::accessibilityActiveChanged(bool active)
{
    m_readerHoldsKeys = active;
    m_actedAltsHeld = 0;
}

bool InstantAccessKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Asked before any shortcut, as the key comes from the window system.
        if (event->spontaneous() && isAlt(*event))
            m_altPressActed = false;
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return !event->spontaneous() && isAlt(*event) && dropsHeldAlt(event->type());
    case QEvent::Shortcut:
        return pressAccessKey(watched, *static_cast<QShortcutEvent *>(event));
    default:
        return false;
    }
}

bool InstantAccessKeys::pressAccessKey(QObject *watched, const QShortcutEvent &shortcut)
{
    if (m_readerHoldsKeys && !m_altPressActed && !shortcut.key().isEmpty() &&
        (shortcut.key()[0].keyboardModifiers() & Qt::AltModifier)) {
        m_altPressActed = true;
        ++m_actedAltsHeld;
    }
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || shortcut.isAmbiguous())
        return false;
    if (button->isEnabled() && button->isVisible())
        button->click();
    return true;
}

bool InstantAccessKeys::dropsHeldAlt(QEvent::Type type)
{
    if (!m_readerHoldsKeys)
        return false;
    const bool acted = m_actedAltsHeld > 0;
    if (acted && type == QEvent::KeyRelease)
        --m_actedAltsHeld;
    // Alt alone has done its work on its way in (the menu bar takes the
    // focus as it is let go), except in an open menu, which only the copy
    // reaches and closes.
    return acted || !QApplication::activePopupWidget();
}

} // namespace rivek::ui
