// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace rivek::ui {

// The pictures are rendered by the build from their SVGs at 1x, 1.5x, 2x and
// 3x: the resource path names the 1x one (:/icons/hand1.png), and
// hand1@1.5x.png, hand1@2x.png and hand1@3x.png lie beside it.

// Pictures a window shows at another size than their own have renderings at
// that size too, named by its pixels: strip00-146x129.png for 97x86 at 1.5x.

// A picture's own size, at 1x; empty for an empty path or a missing picture.
QSize pictureSize(const QString &path);

// The resource path of the rendering made for exactly these pixels, or empty.
QString renderingFor(const QString &path, const QSize &pixels);

// The picture at a resource path in a pixmap of the size in device
// independent pixels, for a screen of the given pixel ratio: the rendering
// made for those pixels, or else the largest one scaled down to them. Each
// is read once and then found in QPixmapCache, so painting it again costs a
// look-up.
QPixmap picturePixmap(const QString &path, const QSize &size, qreal devicePixelRatio = 1.0);

// The program's icon, read from the icon theme's PNGs at each size the first
// time that size is asked for: no icon-engine or image-format plug-in is
// loaded, and where no window manager takes icons nothing is read at all.
QIcon programIcon();

} // namespace rivek::ui
