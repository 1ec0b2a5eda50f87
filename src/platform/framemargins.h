// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QHash>
#include <QMargins>
#include <QPointer>
#include <memory>

class QWidget;

namespace rivek::ui {

// The frames the window manager puts, or will put, around top-level windows.
class FrameEstimates
{
public:
    FrameEstimates();
    ~FrameEstimates();
    FrameEstimates(const FrameEstimates &) = delete;
    FrameEstimates &operator=(const FrameEstimates &) = delete;

    // A shown window's own; for one not yet shown, the window manager's
    // estimate on X11, the system's frame for the window's styles on
    // Windows, else the frame of a window already shown; none where none is
    // known.
    QMargins frameMargins(QWidget *window);
    // Asks the window manager now for the frame of a window not yet shown,
    // which frameMargins() then finds answered instead of waiting for it
    // (X11; nothing elsewhere). Makes the native window: set its flags and
    // size first, as the frame may depend on them.
    void askAhead(QWidget *window);

    struct FrameRequest;

private:
    // What the window manager offers, asked at the first placing.
    std::unique_ptr<FrameRequest> m_request;
    // Windows of one kind get one frame: the window manager is asked once
    // for each kind.
    QHash<int, QMargins> m_answered;
    // The window asked for ahead, until its answer is read.
    QPointer<QWidget> m_askedAhead;
};

// The frame Windows gives the window, from the system's metrics for its
// styles and its screen's dots per inch, in Qt's pixels; none elsewhere.
// Makes the native window if it has none yet.
QMargins systemFrameMargins(QWidget *window);

} // namespace rivek::ui
