// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/animatedbutton.h"

#include "look/drawings.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace rivek::ui {

namespace {
// Draws a button with a picture beside its caption and steps that picture through its frames on
// one repeating timer. The hover and focus handlers record their state and leave the decision to
// updateAnimation(), which alone starts and stops the timer. Each tick moves one frame on and asks
// updateAnimation() again, so a cycle ends by itself once its reason is gone.
constexpr int frameInterval = 180; // ms
constexpr int pictureSide = 32;    // px
} // namespace

AnimatedButton::AnimatedButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_timer.setInterval(frameInterval);
    connect(&m_timer, &QTimer::timeout, this, &AnimatedButton::advanceFrame);
}

void AnimatedButton::setFrames(const QStringList &frames)
{
    m_frames = frames;
    m_frame = 0;
    update();
}

QSize AnimatedButton::sizeHint() const
{
    return {89, 42};
}

void AnimatedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    p.fillRect(rect(), palette().color(QPalette::Button));
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);

    const int shift = isDown() ? 1 : 0;
    const QRect picture(6 + shift, (height() - pictureSide) / 2 + shift, pictureSide, pictureSide);
    // False for an empty frame list, which leaves the button with its caption alone.
    if (m_frame < m_frames.size()) {
        if (!isEnabled())
            p.setOpacity(0.4);
        p.drawPixmap(picture.topLeft(),
                     picturePixmap(m_frames[m_frame], picture.size(), devicePixelRatioF()));
        p.setOpacity(1.0);
    }

    // At 89 by 42 and not pressed, the picture covers x 6 to 37, and the caption starts at 39 and
    // is 48 wide. Pressed, the start moves right by one and the width shrinks by one, so the right
    // edge stays put.
    const QRect caption(picture.right() + 2, shift, width() - picture.right() - 4, height());
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    style()->drawItemText(&p, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void AnimatedButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    updateAnimation();
    QAbstractButton::enterEvent(event);
}

void AnimatedButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    updateAnimation();
    QAbstractButton::leaveEvent(event);
}

void AnimatedButton::focusInEvent(QFocusEvent *event)
{
    // One tick for each frame: with four frames the fourth tick comes back to the still picture
    // and uses up the last step.
    m_focusSteps = m_frames.size();
    updateAnimation();
    QAbstractButton::focusInEvent(event);
}

void AnimatedButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    m_focusSteps = 0;
    updateAnimation();
}

void AnimatedButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        updateAnimation();
    QAbstractButton::changeEvent(event);
}

void AnimatedButton::advanceFrame()
{
    // The divisor is at least 1, as the list may have been emptied while the timer runs.
    m_frame = (m_frame + 1) % std::max<qsizetype>(1, m_frames.size());
    if (m_focusSteps > 0)
        --m_focusSteps;
    update();
    updateAnimation();
}

void AnimatedButton::updateAnimation()
{
    const bool play = isEnabled() && m_frames.size() > 1 && (m_hovered || m_focusSteps > 0);
    // A running timer is left alone, since starting it again would restart its interval and delay
    // the next frame.
    if (play && !m_timer.isActive()) {
        m_timer.start();
    } else if (!play && m_timer.isActive()) {
        m_timer.stop();
        m_frame = 0;
        update();
    }
}

} // namespace rivek::ui
