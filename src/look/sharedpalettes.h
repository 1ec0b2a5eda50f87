// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QHash>
#include <QList>
#include <QPalette>

class QWidget;

namespace rivek::ui {

// The style keeps the pictures it draws controls with (button faces, combo
// boxes) in QPixmapCache under the palette's cache key. A palette set on a
// widget, or inherited from one, is a copy of its own with a new key, so
// every window opened would add pictures nothing draws again. The store
// gives each widget one palette object that every widget drawn in the same
// colours shares, in this window and every later one: it lives as long as
// the windows may.
class PaletteStore
{
public:
    // A palette with every colour set, so a widget keeps it as it is (one it
    // resolved against its parent's would be a copy with a key of its own).
    QPalette shared(const QPalette &colours);

private:
    QHash<size_t, QList<QPalette>> m_palettes;
};

// Shares the palettes of the widget and everything in it: each keeps the
// colours it has, from the one palette object that holds them.
void sharePalettes(PaletteStore &palettes, QWidget *root);

// The same for a whole window, whose colours changed later are shared again.
void shareWindowPalettes(PaletteStore &palettes, QWidget *window);

// Whether the window's palettes are shared.
bool palettesShared(const QWidget *window);

} // namespace rivek::ui
