// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QAccessible>
#include <QEvent>
#include <QObject>

class QKeyEvent;
class QShortcutEvent;

namespace rivek::ui {

// While it exists, an access key presses its button at once, as Space does,
// instead of after Qt's 100 ms animation: a key typed right after it (Enter,
// another access key) then reaches a window that already knows it is being
// left. Watches every window of the application.
//
// While a screen reader runs, Qt holds every key for it and hands the window
// a copy once the reader has answered, which on a busy machine comes after
// the access key has acted. The copy of its Alt would then act again: close
// the menu that Alt+O has just opened, or give the menu bar the focus after
// Alt+2. Such copies are dropped.
class InstantAccessKeys : public QObject, private QAccessible::ActivationObserver
{
public:
    InstantAccessKeys();
    ~InstantAccessKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    bool pressAccessKey(QObject *watched, const QShortcutEvent &shortcut);
    bool dropsHeldAlt(QEvent::Type type);

    bool m_readerHoldsKeys = QAccessible::isActive();
    // The Alt held now has pressed an access key.
    bool m_altPressActed = false;
    // Copies still to come of Alt presses that pressed an access key.
    int m_actedAltsHeld = 0;
};

} // namespace rivek::ui
