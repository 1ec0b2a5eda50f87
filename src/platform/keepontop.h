// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QWidget;

namespace rivek::ui {

// Keeps a window above all others, or takes it back, without moving or
// sizing it and without hiding it, as a change of window flags otherwise would.
void setTopmost(QWidget *window, bool topmost);
bool isTopmost(const QWidget *window);

} // namespace rivek::ui
