// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/picturebutton.h"

#include "widgets/accessibility.h"

#include <QKeyEvent>
#include <QPainter>

namespace rivek::ui {

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    // Reached by Tab; a click leaves the focus where the learner types.
    setFocusPolicy(Qt::TabFocus);
    m_face.setStretch(true);
    m_face.setAttribute(Qt::WA_DontShowOnScreen);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_face.render(&p, QPoint(), QRegion(), QWidget::RenderFlags());
}

void PictureButton::resizeEvent(QResizeEvent *event)
{
    m_face.resize(size());
    QAbstractButton::resizeEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses it as Space does, as on every other button of the program.
    if (isEnterKey(event)) {
        if (isEnabled())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace rivek::ui
