// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QWidget;

namespace rivek::ui {

// Whether a modal box that is not the widget's own window blocks that
// window. Qt keeps clicks and keys from a blocked window, but not a screen
// reader's actions or edits: a control asks this before it acts on any of them.
bool isBlockedByModal(const QWidget *widget);

// Whether a screen reader's action or edit may reach the control, as a
// click or a key could: on screen, enabled and not below a modal box.
bool takesScreenReaderAction(const QWidget *control);

} // namespace rivek::ui
