// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QFrame>
#include <QSize>
#include <memory>

class QSvgRenderer;

namespace rivek::ui {

// An image control: shows one SVG picture, stretched to the control or at the
// picture's own size in its top left corner, with or without a single border.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // An empty path clears the picture.
    void setPicture(const QString &path);
    QString picture() const { return m_path; }
    void setStretch(bool stretch);
    void setBorder(bool border);
    bool hasBorder() const { return frameShape() != QFrame::NoFrame; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    void readPicture();

    // The picture read; null until the box is first shown with it.
    std::unique_ptr<QSvgRenderer> m_renderer;
    bool m_stretch = true;
};

} // namespace rivek::ui
