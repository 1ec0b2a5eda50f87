// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "exercises/framelines.h"

#include "shared/placement.h"

#include <QPainter>
#include <algorithm>

namespace rivek {

FrameLines::FrameLines(std::span<const Corner> corners, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Lines"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    int right = 0;
    int bottom = 0;
    for (const Corner &c : corners) {
        m_corners.append(QPoint(px(c.x), px(c.y)));
        right = std::max(right, px(c.x));
        bottom = std::max(bottom, px(c.y));
    }
    // Room for the half of the pen that falls outside the last corner.
    setGeometry(0, 0, right + 2, bottom + 2);
}

void FrameLines::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(m_corners);
}

} // namespace rivek
