// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QWidget;

namespace rivek::ui {

// The style keeps the pictures it draws controls with (button faces, combo
// boxes) in QPixmapCache under the palette's cache key. A palette set on a
// widget, or inherited from one, is a copy of its own with a new key, so
// every window opened would add pictures nothing draws again. These give
// each widget one palette object that every widget drawn in the same
// colours shares, in this window and every later one.

// Shares the palettes of the widget and everything in it: each keeps the
// colours it has, from the one palette object that holds them.
void sharePalettes(QWidget *root);

// The same for a whole window, which is marked as shared from then on.
void shareWindowPalettes(QWidget *window);

// Whether the window's palettes are shared, so that a colour changed later
// is shared again.
bool palettesShared(const QWidget *window);

} // namespace rivek::ui
