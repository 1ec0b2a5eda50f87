// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "widgets/picturebox.h"

#include <QAbstractButton>

namespace rivek::ui {

// A picture that is a button: it looks like the picture alone, is reached
// by Tab and pressed by a click, Space or Enter. Its accessible
// name says what pressing it does.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

    void setPicture(const QString &path)
    {
        m_face.setPicture(path);
        update();
    }
    QString picture() const { return m_face.picture(); }

    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Drawn by a picture box of its own that is never shown, so the picture
    // looks exactly as the story's other pictures do.
    PictureBox m_face;
};

} // namespace rivek::ui
