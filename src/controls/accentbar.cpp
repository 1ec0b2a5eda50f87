// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/accentbar.h"

#include "controls/answerbox.h"
#include "look/designcolours.h"
#include "shared/keymap.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <utility>

namespace rivek::ui {

namespace {

constexpr QChar hyphen = u'-';
// Long enough to be read, short enough not to stand in the way of the letters.
constexpr int noticeMilliseconds = 4000;

bool isHintLetter(QChar c)
{
    return c.isLower() && std::any_of(keymap.begin(), keymap.end(), [c](const KeyPair &pair) {
               return pair.letter == c.unicode();
           });
}

} // namespace

AccentBar::AccentBar(const QString &text, QWidget *parent) : QLabel(parent)
{
    setText(text);
    setMouseTracking(true);
    // Keyboard only: a click types its letter and leaves the focus in the box.
    setFocusPolicy(Qt::TabFocus);
    m_noticeTime.setSingleShot(true);
    m_noticeTime.setInterval(noticeMilliseconds);
    connect(&m_noticeTime, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { noteFocus(now); });
}

const AccentBar::Layout &AccentBar::laidOut() const
{
    const QRect inner = textRect();
    const qreal ratio = devicePixelRatioF();
    if (m_laidOut && m_layout.text == text() && m_layout.font == font() &&
        m_layout.inner == inner && m_layout.ratio == ratio)
        return m_layout;
    m_laidOut = true;
    m_layout = {text(), font(), inner, ratio, {}, {}};
    const QString &shown = m_layout.text;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i) == hyphen || isHintLetter(shown.at(i)))
            m_layout.spots.push_back({i, shown.at(i)});
    }
    // The label draws its one line centred in its contents; a spot is its
    // character and a blank either side, the whole height of the bar.
    QTextLayout layout(shown, font(), this);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const qreal left = inner.left() + (inner.width() - line.naturalTextWidth()) / 2;
    const qreal blank = QFontMetricsF(font(), this).horizontalAdvance(u' ');
    for (const Spot &spot : m_layout.spots) {
        const qreal from = left + line.cursorToX(spot.position) - blank;
        const qreal to = left + line.cursorToX(spot.position + 1) + blank;
        m_layout.rects.push_back(
            QRect(qRound(from), inner.top(), qRound(to - from), inner.height()) & inner);
    }
    return m_layout;
}

const std::vector<AccentBar::Spot> &AccentBar::spots() const
{
    return laidOut().spots;
}

QRect AccentBar::spotRect(int spot) const
{
    const std::vector<QRect> &rects = laidOut().rects;
    return spot >= 0 && std::size_t(spot) < rects.size() ? rects[std::size_t(spot)] : QRect();
}

QRect AccentBar::textRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

int AccentBar::spotAt(const QPoint &point) const
{
    const std::vector<QRect> &rects = laidOut().rects;
    const auto found = std::find_if(rects.begin(), rects.end(),
                                    [point](const QRect &rect) { return rect.contains(point); });
    return found == rects.end() ? -1 : int(found - rects.begin());
}

QString AccentBar::spotName(int spot) const
{
    const QChar letter = letterOf(spot, false);
    if (letter.isNull())
        return {};
    return letter == hyphen ? tr("insert hyphen") : tr("insert %1").arg(letter);
}

QChar AccentBar::letterOf(int spot, bool capital) const
{
    const std::vector<Spot> &all = spots();
    if (spot < 0 || std::size_t(spot) >= all.size())
        return {};
    const QChar letter = all[std::size_t(spot)].letter;
    return capital ? letter.toUpper() : letter;
}

void AccentBar::setCurrentSpot(int spot)
{
    spot = std::clamp(spot, 0, std::max(0, int(spots().size()) - 1));
    if (spot == m_current)
        return;
    m_current = spot;
    update();
    announceCurrent();
}

void AccentBar::choose(int spot, bool capital)
{
    const QChar letter = letterOf(spot, capital);
    if (letter.isNull() || (m_takesInput && !m_takesInput()))
        return;
    if (!typingBox()) {
        tellNoTypingBox();
        return;
    }
    Q_EMIT letterChosen(letter);
    typeIntoTypingBox(letter);
}

AnswerBox *AccentBar::lastAnswer() const
{
    return m_lastAnswer;
}

AnswerBox *AccentBar::typingBox() const
{
    AnswerBox *box = m_lastAnswer;
    return box && box->isEnabled() && box->isVisible() && !box->isReadOnly() ? box : nullptr;
}

void AccentBar::tellNoTypingBox()
{
    // Only a gap is ever locked: the drill's answer box always takes letters.
    m_notice = m_lastAnswer ? tr("Nothing typed: that gap is solved. Go to an open gap first.")
                            : tr("Nothing typed: go to the answer box first.");
    m_noticeTime.start();
    update();
    Q_EMIT news(m_notice);
}

QString AccentBar::notice() const
{
    // Gone as soon as there is a box to type into again.
    return m_noticeTime.isActive() && !typingBox() ? m_notice : QString();
}

bool AccentBar::focusLastAnswer()
{
    AnswerBox *box = m_lastAnswer;
    if (!box || !box->isEnabled() || !box->isVisible())
        return false;
    if (!box->hasFocus()) {
        // The box puts the caret at the end when it gets the focus; the
        // learner's place counts here.
        const int caret = box->cursorPosition();
        box->setFocus(Qt::OtherFocusReason);
        box->setCursorPosition(caret);
    }
    return true;
}

void AccentBar::setInputGate(std::function<bool()> takesInput)
{
    m_takesInput = std::move(takesInput);
}

void AccentBar::typeIntoTypingBox(QChar letter)
{
    if (typingBox() && focusLastAnswer())
        m_lastAnswer->typeLetter(letter);
}

void AccentBar::hideEvent(QHideEvent *event)
{
    // Hidden under the focus, the bar hands it back to where the learner
    // was typing, not to whatever comes next in the tab order.
    if (hasFocus())
        focusLastAnswer();
    QLabel::hideEvent(event);
}

void AccentBar::noteFocus(QWidget *now)
{
    auto *box = qobject_cast<AnswerBox *>(now);
    if (box && box->isKeyMapped() && box->window() == window()) {
        m_lastAnswer = box;
        update(); // a notice that no longer holds goes
    }
}

// A label that takes the focus lays its text out as a document, a line
// higher than the plain label of the hint: the bar draws its text the
// plain way itself.
void AccentBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor back = palette().color(backgroundRole());
    const QColor front = palette().color(foregroundRole());
    const QString shown = notice();
    const int focused = hasFocus() && shown.isEmpty() ? m_current : -1;
    const int hovered = shown.isEmpty() ? m_hovered : -1;
    if (hovered >= 0 || focused >= 0) {
        // The face keeps clear of the neighbouring characters; the spot is wider.
        const qreal inset = QFontMetricsF(font(), this).horizontalAdvance(u' ') * 0.45;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        for (const int spot : {focused, hovered}) {
            if (spot < 0)
                continue;
            // The keyboard's letter has the firmer edge: the window's focus
            // ring is round the whole bar.
            const qreal edge = spot == focused ? 2 : 1;
            const QRectF face =
                QRectF(spotRect(spot)).adjusted(inset, 1 + edge / 2, -inset, -1 - edge / 2);
            painter.setPen(QPen(mixed(back, front, spot == focused ? 0.9 : 0.6), edge));
            painter.setBrush(mixed(back, front, spot == m_pressed ? 0.4 : 0.22));
            painter.drawRoundedRect(face, 3, 3);
        }
        painter.restore();
    }
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    // The notice stands in place of the letters, on one line as they do.
    const QString line = shown.isEmpty()
                             ? text()
                             : fontMetrics().elidedText(shown, Qt::ElideRight, textRect().width());
    style()->drawItemText(&painter, textRect(), int(alignment()) | Qt::TextForceLeftToRight,
                          option.palette, isEnabled(), line, foregroundRole());
}

void AccentBar::contextMenuEvent(QContextMenuEvent *event)
{
    // The plain hint had no menu; the label's own would offer an empty one.
    event->ignore();
}

void AccentBar::setHovered(int spot)
{
    if (spot == m_hovered)
        return;
    m_hovered = spot;
    if (spot >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void AccentBar::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(spotAt(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
}

void AccentBar::mousePressEvent(QMouseEvent *event)
{
    const int spot = spotAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || spot < 0) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = spot;
    update();
    event->accept();
}

// As on a button, the letter comes with the release over the spot pressed.
void AccentBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const int pressed = std::exchange(m_pressed, -1);
    update();
    event->accept();
    if (spotAt(event->position().toPoint()) != pressed)
        return;
    m_current = pressed;
    choose(pressed, event->modifiers() & Qt::ShiftModifier);
}

void AccentBar::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QLabel::leaveEvent(event);
}

void AccentBar::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QLabel::keyPressEvent(event);
        return;
    }
    // Round from either end: the hyphen, next to last, is two keys away.
    const int count = std::max(1, int(spots().size()));
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        setCurrentSpot((m_current + count - 1) % count);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setCurrentSpot((m_current + 1) % count);
        break;
    case Qt::Key_Home:
        setCurrentSpot(0);
        break;
    case Qt::Key_End:
        setCurrentSpot(int(spots().size()) - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(m_current, event->modifiers() & Qt::ShiftModifier);
        break;
    case Qt::Key_Minus: {
        // In a box that key gives ü; here it is the hyphen's own.
        const auto &all = spots();
        const auto found = std::find_if(all.begin(), all.end(),
                                        [](const Spot &spot) { return spot.letter == hyphen; });
        if (found == all.end() || (event->modifiers() & Qt::ShiftModifier)) {
            QLabel::keyPressEvent(event);
            return;
        }
        setCurrentSpot(int(found - all.begin()));
        choose(m_current, false);
        break;
    }
    case Qt::Key_Escape:
        if (!focusLastAnswer()) {
            QLabel::keyPressEvent(event);
            return;
        }
        break;
    default:
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Qt's own news that the bar has the focus is told as its current letter's
// (accentbaraccessible.h): one object with the focus for a screen reader.
void AccentBar::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void AccentBar::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

// A screen reader follows the keyboard from letter to letter.
void AccentBar::announceCurrent()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_current);
    QAccessible::updateAccessibility(&focus);
}

} // namespace rivek::ui
