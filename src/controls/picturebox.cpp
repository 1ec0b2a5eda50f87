// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/picturebox.h"

#include "look/drawings.h"

#include <QPainter>

namespace rivek::ui {

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void PictureBox::setPicture(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    // A hidden box keeps only the name: the picture is read when it is shown.
    m_ownSize = isVisible() ? pictureSize(m_path) : QSize();
    update();
}

void PictureBox::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void PictureBox::setBorder(bool border)
{
    setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
}

void PictureBox::showEvent(QShowEvent *event)
{
    if (m_ownSize.isEmpty())
        m_ownSize = pictureSize(m_path);
    QFrame::showEvent(event);
}

QRect PictureBox::pictureRect() const
{
    const QRect inside = contentsRect();
    if (!m_stretch)
        return {inside.topLeft(), m_ownSize.boundedTo(inside.size())};
    // Filling the frame but keeping the drawing's proportions.
    // A pixel of air inside a border, so the drawing does not touch it.
    const QRect room = hasBorder() ? inside.adjusted(2, 2, -2, -2) : inside;
    const QSize size = m_ownSize.scaled(room.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(room.center());
    return target;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_ownSize.isEmpty())
        return;
    const QRect target = pictureRect();
    QPainter(this).drawPixmap(target.topLeft(),
                              picturePixmap(m_path, target.size(), devicePixelRatioF()));
}

} // namespace rivek::ui
