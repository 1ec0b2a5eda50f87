// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QFrame>
#include <QSize>

namespace rivek::ui {

// An image control: shows one picture, stretched to the control or at the
// picture's own size in its top left corner, with or without a single border.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // A resource path of the build's renderings; an empty path clears the picture.
    void setPicture(const QString &path);
    QString picture() const { return m_path; }
    void setStretch(bool stretch);
    void setBorder(bool border);
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }
    // The size the picture is drawn at, in device-independent pixels.
    QSize shownSize() const { return pictureRect().size(); }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the picture goes, from its own size.
    QRect pictureRect() const;

    QString m_path;
    // The picture's own size; empty until the box is first shown with it.
    QSize m_ownSize;
    bool m_stretch = true;
};

} // namespace rivek::ui
