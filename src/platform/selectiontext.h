// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QClipboard>
#include <QObject>

#include <memory>

namespace rivek::ui {

// Whether the clipboard's text is asked for apart from the window's own
// connection: on X11 Qt waits for the owner's answer, up to 5 s, with the
// window frozen. Wayland's and Windows' clipboards give their text without
// such a wait, and QClipboard serves there.
bool asksSelectionApart();

// The text of the clipboard or the primary selection, asked of its owner
// on a thread with an X connection of its own: UTF-8 text first, and only
// where the owner refuses that, the list of its formats and the best text
// among them. An owner that stays silent for a couple of seconds is given up
// on; a large text comes in parts (INCR) and is taken up to a bound.
// answered() comes once, on the object's thread, with the text or an empty
// text; destroying the request stops it at once and nothing comes.
class SelectionTextRequest : public QObject
{
    Q_OBJECT

public:
    SelectionTextRequest(QClipboard::Mode mode, QObject *parent);
    ~SelectionTextRequest() override;

Q_SIGNALS:
    void answered(const QString &text);

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};

// While it lives, every wait Qt's own X clipboard may start is cut short as
// the owner giving nothing, so that a read of QClipboard that cannot be
// avoided (Qt's own handling of a screen reader's paste) holds the window
// for a few milliseconds, not seconds. It stops by itself after a while.
class QtClipboardWaitCut
{
public:
    QtClipboardWaitCut();
    ~QtClipboardWaitCut();
    QtClipboardWaitCut(const QtClipboardWaitCut &) = delete;
    QtClipboardWaitCut &operator=(const QtClipboardWaitCut &) = delete;

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace rivek::ui
