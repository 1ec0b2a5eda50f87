// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QWidget;

namespace rivek::ui {

// Places a widget at a design position given in twips.
void place(QWidget *widget, int left, int top, int width, int height);

} // namespace rivek::ui
