// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QMainWindow;
class QRect;
class QWidget;

namespace rivek::ui {

class FrameEstimates;

// Sizes the window's central widget from its design outer size in twips,
// grown where a control of the design would otherwise be cut off.
void fitClient(QMainWindow *window, int outerWidth, int outerHeight);

// Moves a window to the middle of its screen's available area (the screen
// less the desktop's panels), keeping its size, by the frame it has or will
// get.
void centreOnScreen(QWidget *window, FrameEstimates &frames);

// The same within a given area of the desktop.
void centreIn(QWidget *window, const QRect &area, FrameEstimates &frames);

} // namespace rivek::ui
