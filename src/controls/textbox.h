// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QClipboard>
#include <QTextBlock>
#include <QTextEdit>

namespace rivek::ui {

// A multi-line box of plain text. A paste or drop whose source offers no
// format at all (the clipboard right after login, or once the program that
// copied has quit) is ignored: Qt 6.4 would read past the empty format list.
// A paste never waits for the clipboard's owner (see pastedtext.h).
// What the learner pastes, types or composes, line breaks included, stops at
// a length that keeps every key quick; what the program itself adds is not
// held back.
class TextBox : public QTextEdit
{
    Q_OBJECT

public:
    static constexpr int maximumTyped = 10000;

    explicit TextBox(QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Characters the learner may still add in place of the selection.
    int room() const;
    static void keepShapedText(QTextBlock block, const QTextBlock &end);
    void pasteFrom(QClipboard::Mode mode);
    // A paste's text at the caret, as much as there is room for.
    void insertPasted(const QString &text);

    bool m_openingMenu = false;
};

} // namespace rivek::ui
