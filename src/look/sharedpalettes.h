// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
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

// While it exists, every window of the application, message boxes
// included, has its palettes shared when it is first shown, before it is
// mapped.
class WindowPaletteSharing : public QObject
{
public:
    explicit WindowPaletteSharing(PaletteStore &palettes, QObject *parent = nullptr);
    ~WindowPaletteSharing() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PaletteStore &m_palettes;
};

} // namespace rivek::ui
