// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/picturebox.h"

#include <QPainter>
#include <QSvgRenderer>

namespace rivek::ui {

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

PictureBox::~PictureBox() = default;

void PictureBox::readPicture()
{
    m_renderer = m_path.isEmpty() ? nullptr : std::make_unique<QSvgRenderer>(m_path);
}

void PictureBox::setPicture(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    // A hidden box keeps only the name: the picture is read when it is shown.
    m_renderer.reset();
    if (isVisible())
        readPicture();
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
    // Before the window is mapped, so its first paint finds the picture read.
    if (!m_renderer)
        readPicture();
    QFrame::showEvent(event);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_renderer || !m_renderer->isValid())
        return;
    QPainter p(this);
    const QRect inside = contentsRect();
    if (m_stretch) {
        // Filling the frame but keeping the drawing's proportions.
        // A pixel of air inside a border, so the drawing does not touch it.
        const QRect room = hasBorder() ? inside.adjusted(2, 2, -2, -2) : inside;
        QSizeF size = m_renderer->defaultSize();
        size.scale(room.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(QRectF(room).center());
        m_renderer->render(&p, target);
    } else {
        const QSize own = m_renderer->defaultSize();
        m_renderer->render(&p, QRect(inside.topLeft(), own.boundedTo(inside.size())));
    }
}

} // namespace rivek::ui
