// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QAbstractButton>

namespace rivek::ui {

class PictureBox;

// A picture that is a button: it looks like the picture alone, is reached
// by Tab and pressed by a click, Space or Enter. Its accessible name says
// what pressing it does.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

    void setPicture(const QString &path);
    QString picture() const;

    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The picture is a picture box of its own over the whole button, so it
    // looks exactly as the window's other pictures do. Clicks pass through.
    PictureBox *m_face = nullptr;
};

} // namespace rivek::ui
