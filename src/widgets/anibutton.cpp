// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/anibutton.h"

#include "widgets/drawings.h"

#include <QPainter>
#include <QEvent>
#include <QStyleOptionButton>
#include <QSvgRenderer>

namespace rivek::ui {

namespace {
// Paints the button through the current style and runs its frame animation. The pointer, focus and
// enabled handlers only record what changed and then call updateAnimation, the one place that
// starts or stops the timer. Each tick goes to advanceFrame, which moves m_frame on and asks
// updateAnimation again, so a focus cycle ends by itself. paintEvent just draws the frame m_frame
// points at.
constexpr int frameInterval = 180; // ms
constexpr int pictureSize = 32;
} // namespace

AniPushButton::AniPushButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_timer.setInterval(frameInterval);
    connect(&m_timer, &QTimer::timeout, this, &AniPushButton::advanceFrame);
}

void AniPushButton::setFrames(const QStringList &frames)
{
    // Each frame is read when it is first painted, once for all buttons.
    m_frames = frames;
    // The old index could lie beyond the end of a shorter list.
    m_frame = 0;
    update();
}

QSize AniPushButton::sizeHint() const { return {89, 42}; }

void AniPushButton::paintEvent(QPaintEvent *)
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
    // At the hinted 89 by 42 the picture starts at 6, 5 and its last column is 37. The caption
    // then runs from 39 for 48 px, which leaves 2 px at the right edge. Pressed, both move by one
    // pixel.
    const QRect picture(6 + shift, (height() - pictureSize) / 2 + shift, pictureSize, pictureSize);
    // With no frames value() gives an empty path, drawing() gives null, and the button shows its
    // caption alone.
    if (QSvgRenderer *drawn = drawing(m_frames.value(m_frame))) {
        if (!isEnabled())
            p.setOpacity(0.4);
        drawn->render(&p, picture);
        // Full opacity has to return before the caption, which has its own disabled look.
        p.setOpacity(1.0);
    }

    const QRect caption(picture.right() + 2, shift, width() - picture.right() - 4, height());
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::ButtonText));
    style()->drawItemText(&p, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void AniPushButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    updateAnimation();
    QAbstractButton::enterEvent(event);
}

void AniPushButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    updateAnimation();
    QAbstractButton::leaveEvent(event);
}

void AniPushButton::focusInEvent(QFocusEvent *event)
{
    // With four frames the ticks show 1, 2, 3 and 0 while the steps fall from 4 to 0, so the cycle
    // ends on the still picture after about 720 ms.
    m_focusSteps = m_frames.size();
    updateAnimation();
    QAbstractButton::focusInEvent(event);
}

void AniPushButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    m_focusSteps = 0;
    updateAnimation();
}

void AniPushButton::changeEvent(QEvent *event)
{
    // Disabling stops a running animation at once; m_hovered is kept, so enabling can start it
    // again.
    if (event->type() == QEvent::EnabledChange)
        updateAnimation();
    QAbstractButton::changeEvent(event);
}

void AniPushButton::advanceFrame()
{
    // The lower bound of 1 avoids a division by zero if the list was emptied while the timer ran.
    m_frame = (m_frame + 1) % std::max<qsizetype>(1, m_frames.size());
    if (m_focusSteps > 0)
        --m_focusSteps;
    update();
    updateAnimation();
}

void AniPushButton::updateAnimation()
{
    const bool play = isEnabled() && m_frames.size() > 1 && (m_hovered || m_focusSteps > 0);
    // A running timer is left alone: starting it again would restart its interval and delay the
    // next frame. Stopping goes back to the still picture.
    if (play && !m_timer.isActive()) {
        m_timer.start();
    } else if (!play && m_timer.isActive()) {
        m_timer.stop();
        m_frame = 0;
        update();
    }
}

} // namespace rivek::ui
