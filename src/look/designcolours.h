// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/gapstyle.h"

#include <QColor>

class QWidget;

namespace rivek::ui {

class PaletteStore;

constexpr QColor colour(BgrColour bgr)
{
    return QColor(redOf(bgr), greenOf(bgr), blueOf(bgr));
}
inline BgrColour bgr(const QColor &c)
{
    return BgrColour(c.red()) | BgrColour(c.green()) << 8 | BgrColour(c.blue()) << 16;
}
// The colour the share of the way (0 to 1) from one colour to another.
QColor mixed(const QColor &from, const QColor &to, double share);

// A design colour for the face the widget paints, or for its text. The text
// that goes with it (greyed where the widget is disabled) is worked out from
// both, whichever comes first, and from the design colour around it.
void setBackground(QWidget *widget, BgrColour bgr);
void setForeground(QWidget *widget, BgrColour bgr);

// The store a window's palettes are shared from once it has been shown, so
// that a colour changed later is shared again; null before.
PaletteStore *sharedPalettesOf(const QWidget *window);
void setSharedPalettes(QWidget *window, PaletteStore *palettes);

} // namespace rivek::ui
