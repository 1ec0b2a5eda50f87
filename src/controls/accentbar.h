// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <vector>

namespace rivek::ui {

class AnswerBox;

// The key hint whose letters can be clicked. Each Hungarian letter of its
// text, and the hyphen that the key map takes over, is a spot: a click (with
// Shift for the capital) types it into the box being edited: the answer box
// that last had the focus, while it still takes typing. Without one it types
// nothing and says so, aloud and in the bar. It looks as the plain hint does
// until the mouse is over a spot or the keyboard is in it: one tab stop, the
// arrow keys move between the spots (round from the last to the first), the
// hyphen's key chooses the hyphen, Enter or Space types the current one,
// Escape goes back to the box without a letter. While the bar has the focus
// it keeps the box it types into.
class AccentBar : public QLabel
{
    Q_OBJECT

public:
    explicit AccentBar(const QString &text, QWidget *parent = nullptr);

    struct Spot
    {
        int position; // in the text
        QChar letter; // the small letter, or the hyphen
    };
    const std::vector<Spot> &spots() const;
    // Where a spot is clickable, in the bar's own coordinates.
    QRect spotRect(int spot) const;
    int spotAt(const QPoint &point) const;
    // "insert á"
    QString spotName(int spot) const;
    // The letter a spot gives, its capital with Shift.
    QChar letterOf(int spot, bool capital) const;

    // The spot the keyboard is on.
    int currentSpot() const { return m_current; }
    void setCurrentSpot(int spot);
    int hoveredSpot() const { return m_hovered; }

    // Types a spot's letter, as a click does, and says which in letterChosen.
    void choose(int spot, bool capital);
    // Whether the bar's window takes a letter now. A screen reader's press
    // still reaches a window on its way out or one with a message open,
    // which the window alone knows of. Without a gate, always.
    void setInputGate(std::function<bool()> takesInput);

    // The key-mapped answer box of this window that last had the focus.
    AnswerBox *lastAnswer() const;
    // That box while it takes a letter: the box being edited. A solved gap
    // is locked: a letter for it would go nowhere.
    AnswerBox *typingBox() const;
    // Gives the last answer box the focus back with the caret where it was.
    // False when there is none that could take it.
    bool focusLastAnswer();
    // Says that a letter has no box to go into: as news for a screen
    // reader, and in the bar in place of its letters for a few seconds.
    void tellNoTypingBox();
    QString notice() const;

Q_SIGNALS:
    // A letter that went into the box being edited.
    void letterChosen(QChar letter);
    // What a screen reader is to say at once.
    void news(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The spots and where they stand, worked out again only when the text,
    // the font, the bar's size or its screen's pixels have changed: the mouse,
    // the painting and a screen reader ask for them all the time.
    struct Layout
    {
        QString text;
        QFont font;
        QRect inner;
        qreal ratio = 1.0;
        std::vector<Spot> spots;
        std::vector<QRect> rects;
    };
    const Layout &laidOut() const;
    // Where the text stands: the contents, centred, no indent.
    QRect textRect() const;
    void setHovered(int spot);
    void announceCurrent();
    void noteFocus(QWidget *now);
    // Types the letter into the box being edited, as a typed key does after
    // the key map, with the box's focus back first so that a screen reader
    // says the letter there.
    void typeIntoTypingBox(QChar letter);

    QPointer<AnswerBox> m_lastAnswer;
    QString m_notice;
    QTimer m_noticeTime;
    std::function<bool()> m_takesInput;
    int m_current = 0;
    int m_hovered = -1;
    int m_pressed = -1;
    mutable Layout m_layout;
    mutable bool m_laidOut = false;
};

} // namespace rivek::ui
