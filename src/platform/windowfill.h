// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QColor;
class QWidget;

namespace rivek::ui {

// Has the window system fill a plain top-level window with one colour, so
// that the program keeps no picture of it (a maximised window's takes width
// × height × 4 bytes). X11 only; true if the window system fills it now,
// false where the window must paint itself as before.
bool fillByWindowSystem(QWidget *window, const QColor &colour);

} // namespace rivek::ui
