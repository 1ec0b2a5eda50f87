// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace rivek::ui {

// A command button of the designs: its design name, an access key in the
// caption, MS Sans Serif bold. Enter is the window's to route, not the button's.
QPushButton *designButton(QWidget *parent, const char *name, const QString &caption,
                          double points = 9.75);

} // namespace rivek::ui
