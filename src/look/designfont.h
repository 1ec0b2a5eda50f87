// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QFont>
#include <QString>

namespace rivek::ui {

// A design font, e.g. designFont("MS Sans Serif", 9.75, true): the design's
// family where it is installed, else the stand-in drawn for it.
QFont designFont(const QString &family, double points, bool bold = false, bool italic = false);

} // namespace rivek::ui
