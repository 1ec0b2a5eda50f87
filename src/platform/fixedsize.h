// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QSize;
class QWidget;

namespace rivek::ui {

// Gives a window a size the learner cannot change.
void keepFixedSize(QWidget *window, const QSize &size);

} // namespace rivek::ui
