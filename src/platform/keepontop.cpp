// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/keepontop.h"

#include <QWidget>
#include <QWindow>

namespace rivek::ui {

void setTopmost(QWidget *window, bool topmost)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (flags == window->windowFlags())
        return;
    // QWidget::setWindowFlags would unmap the window. Tell the widget its new
    // flags and hand them to the native window, which passes the change on to
    // the window manager (the "above" state on X11) while it stays mapped.
    // Wayland lets no client keep itself above others; Qt's Wayland plugin
    // takes the flag quietly and ignores it, so the call needs no exception.
    window->overrideWindowFlags(flags);
    if (QWindow *handle = window->windowHandle())
        handle->setFlags(flags);
}

bool isTopmost(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace rivek::ui
