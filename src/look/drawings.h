// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace rivek::ui {

// The picture at a resource path drawn into a pixmap of the size in device
// independent pixels; transparent around the drawing.
QPixmap drawnPixmap(const QString &path, const QSize &size, qreal devicePixelRatio = 1.0);

// The program's icon, drawn from its SVG at each size the first time that
// size is asked for: no icon-engine or image-format plug-in is loaded, and
// where no window manager takes icons nothing is drawn at all.
QIcon programIcon();

} // namespace rivek::ui
