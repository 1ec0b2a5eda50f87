// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace rivek::ui {

// The parts of a text that are Hungarian, as [start, end) offsets into it.
using HungarianRuns = std::vector<std::pair<int, int>>;

// Where the pieces stand in the text, each looked for after the one before,
// the first from `from` on; a piece not found there is left out.
HungarianRuns hungarianRunsOf(const QString &text, const QStringList &pieces, int from = 0);

// The label's or notification's text, as a screen reader is told it: the
// runs given are Hungarian, the rest in the language of the interface. A
// label marked whole with markHungarian() is Hungarian throughout. A label
// keeps its role; any other widget is read as a notification.
void setHungarianRuns(QWidget *widget, const HungarianRuns &runs);

// Labels and notifications that carry Hungarian: their text as a text
// object whose attribute runs say the language of each part, their name
// as before. A factory for QAccessible::installFactory.
QAccessibleInterface *accessibleLanguageRuns(const QString &className, QObject *object);

} // namespace rivek::ui
