// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QMargins>

class QWidget;

namespace rivek::ui {

// The frame the window manager puts, or will put, around a top-level window.
// A shown window's own; for one not yet shown, the window manager's estimate
// on X11, else the frame of a window already shown; none where none is known.
QMargins frameMargins(QWidget *window);

} // namespace rivek::ui
