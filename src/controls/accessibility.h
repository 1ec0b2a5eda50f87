// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "controls/focusface.h"
#include "controls/languageruns.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <memory>

class QLabel;

// What a screen reader and a keyboard-only learner need beyond what Qt
// gives every widget: roles for our own window and picture classes, news
// said as it comes, a focus ring that shows on any background, and Enter on
// the focused button.
namespace rivek::ui {

class FocusRing;

// While it exists, our own window and picture classes have their roles and
// the focused control shows the ring. Make one, after the application
// object and before the first window.
class AccessibilitySupport
{
public:
    AccessibilitySupport();
    ~AccessibilitySupport();
    AccessibilitySupport(const AccessibilitySupport &) = delete;
    AccessibilitySupport &operator=(const AccessibilitySupport &) = delete;

private:
    std::unique_ptr<FocusRing> m_ring;
    QAccessible::UpdateHandler m_updates = nullptr; // the handler before ours
};

// An event of a window not yet shown: a screen reader has nothing of the
// window to read yet and reads it whole once it shows, so news of its
// making (its boxes filled, named and shown one by one) only keeps the
// reader busy. The news that the objects are gone passes, so that the
// reader forgets them.
bool isNewsOfUnshownWindow(const QAccessibleEvent *event);

// The role a screen reader announces for this widget, where Qt's own
// guess is wrong (a plain widget is a "filler" to it). Set before the
// widget is first shown.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// The labels' texts, in order, as the control's accessible description.
void describeBy(QWidget *control, std::initializer_list<const QLabel *> labels);

// Tells a screen reader a piece of news as it comes, with no look of its
// own: a notification that shows anew for each piece, which a screen reader
// speaks as it shows. It stands in a status bar of its own, so that the
// reader says the news without a role before it. Neither has a size, and
// neither takes focus or clicks.
class Announcer : public QWidget
{
public:
    explicit Announcer(QWidget *parent);
    // The runs given are Hungarian words in the news.
    void say(const QString &news, const HungarianRuns &hungarian = {});
};

// A text as a screen reader is to say it: trimmed and ended with a pause.
QString spokenSentence(const QString &text);

// The text round a gap, with the gap said as a word.
QString spokenGap(const QString &before, const QString &after);

// Enter or Return without Ctrl or Alt.
bool isEnterKey(const QKeyEvent *event);

// Enter pressed on a focused, enabled button of the window presses it.
// True when it did.
bool pressFocusedButton(QWidget *window, const QKeyEvent *event);

} // namespace rivek::ui
