// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QFont>
#include <QList>

class QWidget;

namespace rivek::ui {

// The object name of a warm-up still to be done, on the application.
extern const char *const warmUpName;

// Once the window has been painted for the first time, loads each font and
// draws the lesson's letters in it, one font per turn of the event loop: the
// first window that draws with them then finds them ready instead of
// waiting for the font system. Fonts already loaded cost next to nothing.
void warmUpFontsAfterFirstPaint(QWidget *window, const QList<QFont> &fonts);

} // namespace rivek::ui
