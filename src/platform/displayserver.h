// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QByteArray;

namespace rivek::ui {

// Whether one of the platforms Qt would try here can open a window, asked
// before Qt is, which aborts when none can: X11 and Wayland need a display
// server that takes the connection, not only a display's name. The chosen
// platforms are Qt's list ("xcb", "wayland;xcb"), or empty for Qt's own
// choice; one chosen for another reason (offscreen, vnc, eglfs…) is the
// chooser's business.
bool canShowWindows(const QByteArray &chosenPlatforms);

} // namespace rivek::ui
