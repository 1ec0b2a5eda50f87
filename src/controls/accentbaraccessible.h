// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;

namespace rivek::ui {

// The accent bar as a screen reader meets it: the hint's text, and one
// button per spot ("insert á") that a press types in, Shift's capital as a
// second action. A factory for QAccessible::installFactory.
QAccessibleInterface *accessibleAccentBar(const QString &className, QObject *object);

// The name of the action that types the capital.
QString insertCapitalAction();

// Qt's news that a bar has the focus, made news of its current spot before
// it goes out: the spot is the one object with the focus, and a screen
// reader that heard of the bar too would say both. Other news is left as it is.
void tellBarFocusAsSpot(QAccessibleEvent *event);

} // namespace rivek::ui
