// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QClipboard>
#include <QLineEdit>

class QMenu;

namespace rivek::ui {

// A text box whose typed characters pass through the key map, so that the
// punctuation keys of a US keyboard give the Hungarian letters: the
// program's application object (app/keymappingapplication.h) gives each key
// its letter before the box has it. Text from an input method, a compose
// sequence or a paste goes in unchanged. A paste never waits for the
// clipboard's owner (see pastedtext.h), and an owner that gives nothing
// leaves the box as it was. A text a little too
// wide for the box is set narrower, so that it shows whole.
class AnswerBox : public QLineEdit
{
    Q_OBJECT

public:
    // No answer is longer than a line; a longer text would make every key
    // slow. A longer paste is cut, as Qt cuts at its own limit.
    static constexpr int maximumLength = 300;
    // How far a text is narrowed, in per cent of its width, at most; one
    // that would need more scrolls as in any box.
    static constexpr int narrowestStretch = 85;

    explicit AnswerBox(QWidget *parent = nullptr);

    // A box that only keeps the caret rule, without the key map.
    void setKeyMapped(bool mapped) { m_mapped = mapped; }
    bool isKeyMapped() const { return m_mapped; }

    // A letter typed from outside the keyboard (the key hint): the letter at
    // the caret, over a selection. A locked box, or one without the key map,
    // takes nothing.
    void typeLetter(QChar letter);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void insertPasted(const QString &text);
    void pasteFrom(QClipboard::Mode mode);
    // Qt's own menu asks the clipboard for text before it opens.
    QMenu *editMenu();
    void endUndoStep();
    // The font's stretch for the text as it stands.
    void fitText();
    int textRoom() const;

    bool m_mapped = true;
    bool m_fitting = false; // the font change is fitText's own
};

} // namespace rivek::ui
