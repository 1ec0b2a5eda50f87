// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/panel3d.h"

#include <QPainter>

namespace rivek::ui {

namespace {
// Paints a panel's face, raised edge and caption in colours taken from its palette; a new caption
// also becomes the accessible name.
constexpr int bevel = 2;
}

Panel3D::Panel3D(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent() must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void Panel3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));

    // Light on the top and left edges, shadow on the bottom and right.
    const QColor light = palette().color(QPalette::Window).lighter(160);
    const QColor shadow = palette().color(QPalette::Window).darker(170);
    // Each pass draws one ring a pixel further in: at width 100 the top line runs from 0 to 99,
    // then from 1 to 98. Shadow comes after light and so takes the two corners they share.
    for (int i = 0; i < bevel; ++i) {
        p.setPen(light);
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(shadow);
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }

    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r.adjusted(bevel, bevel, -bevel, -bevel), Qt::AlignCenter | Qt::TextWordWrap,
                   m_caption);
    }
}

} // namespace rivek::ui
