// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace rivek::ui {

// The accent bar as a screen reader meets it: the hint's text, and one
// button per spot ("insert á") that a press types in, Shift's capital as a
// second action. A factory for QAccessible::installFactory.
QAccessibleInterface *accessibleAccentBar(const QString &className, QObject *object);

// The name of the action that types the capital.
QString insertCapitalAction();

} // namespace rivek::ui
