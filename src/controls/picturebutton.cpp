// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/picturebutton.h"

#include "controls/focusface.h"
#include "controls/picturebox.h"

namespace rivek::ui {

PictureButton::PictureButton(QWidget *parent)
    : QAbstractButton(parent), m_face(new PictureBox(this))
{
    // Reached by Tab; a click leaves the focus where the learner types.
    setFocusPolicy(Qt::TabFocus);
    m_face->setObjectName(QString::fromLatin1(focusFaceName));
    m_face->setStretch(true);
    m_face->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureButton::setPicture(const QString &path)
{
    m_face->setPicture(path);
}
QString PictureButton::picture() const
{
    return m_face->picture();
}

// The face draws it all.
void PictureButton::paintEvent(QPaintEvent *) {}

void PictureButton::resizeEvent(QResizeEvent *event)
{
    m_face->setGeometry(rect());
    QAbstractButton::resizeEvent(event);
}

} // namespace rivek::ui
