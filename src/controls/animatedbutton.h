// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QTimer>

namespace rivek::ui {

// A push button with a caption and a picture. The picture is a short cycle
// of frames that plays while the pointer rests on the button, and once when
// the button takes the keyboard focus; no timer runs otherwise, so an
// untouched window stays idle.
class AnimatedButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit AnimatedButton(QWidget *parent = nullptr);

    // The frames' pictures, resource paths of the build's renderings; the
    // first is the still picture.
    void setFrames(const QStringList &frames);
    int frame() const { return m_frame; }
    bool isAnimating() const { return m_timer.isActive(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateAnimation();
    void advanceFrame();

    QStringList m_frames;
    int m_frame = 0;
    bool m_hovered = false;
    // Frames still to show of the one cycle that focus plays.
    qsizetype m_focusSteps = 0;
    QTimer m_timer;
};

} // namespace rivek::ui
