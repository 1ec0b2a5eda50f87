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

// The platform, with its options, for Qt to start where none is chosen;
// empty for Qt's own choice. On Windows it is Windows' own with its text
// drawn by FreeType, as on Linux: the system's engines draw the built-in
// fonts' bold faces as regular under Wine.
QByteArray platformUnlessChosen();

} // namespace rivek::ui
