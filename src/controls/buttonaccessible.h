// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace rivek::ui {

// Every button as a screen reader presses it: only where a click or a key
// could (on screen, enabled, not below a modal box), and never inside the
// reader's own request: the press is made once the request has been
// answered, so a box it opens cannot hold the reader in its event loop.
// A picture button has nothing inside it to wander into. A factory for
// QAccessible::installFactory.
QAccessibleInterface *accessibleButton(const QString &className, QObject *object);

} // namespace rivek::ui
