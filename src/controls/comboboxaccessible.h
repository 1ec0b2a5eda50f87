// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace rivek::ui {

// A closed list whose entries are marked Hungarian with markHungarian():
// read as Qt reads a combo box (its role, name, value, list and actions),
// and its chosen entry also as a text object in Hungarian, which Qt's own
// combo box has none of (Orca, finding none, says no value for the box).
// Mark the box before it is named: its reading is made when first asked
// for, and Qt asks as a name is set. A factory for
// QAccessible::installFactory.
QAccessibleInterface *accessibleComboBox(const QString &className, QObject *object);

} // namespace rivek::ui
