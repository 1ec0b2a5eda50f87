// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QCoreApplication;

namespace rivek::ui {

// From now on, what a window's first paint needs is made ready when the
// window is first shown, before it is mapped: its palettes are shared (see
// sharedpalettes.h) and the fonts of the texts it shows are loaded, so the
// window is not on screen and blank while fonts load inside its paint.
void prepareWindowsAtFirstShow(QCoreApplication &app);

} // namespace rivek::ui
