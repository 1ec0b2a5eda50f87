// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QAccessible>
#include <QKeyEvent>
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

// What a screen reader and a keyboard-only learner need beyond what Qt
// gives every widget: roles for our own window and picture classes, a
// focus ring that shows on any background, and Enter on the focused button.
namespace rivek::ui {

// The object name of a child that draws the whole face of its parent: the
// focus ring goes onto it, and a screen reader sees only the parent.
inline constexpr const char *focusFaceName = "focusFace";

// Installs the roles and the focus ring for the whole program. Call once,
// after the application object exists and before the first window.
void initialiseAccessibility();

// The role a screen reader announces for this widget, where Qt's own
// guess is wrong (a plain widget is a "filler" to it). Set before the
// widget is first shown.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// The labels' texts, in order, as the control's accessible description.
void describeBy(QWidget *control, std::initializer_list<const QLabel *> labels);

// Enter or Return without Ctrl or Alt.
bool isEnterKey(const QKeyEvent *event);

// Enter pressed on a focused, enabled button of the window presses it.
// True when it did.
bool pressFocusedButton(QWidget *window, const QKeyEvent *event);

} // namespace rivek::ui
