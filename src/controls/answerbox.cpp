// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/answerbox.h"

#include "controls/pastedtext.h"
#include "shared/keymap.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace rivek::ui {

AnswerBox::AnswerBox(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(maximumLength);
    connect(this, &QLineEdit::textChanged, this, &AnswerBox::fitText);
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        // Qt's own paste asks the clipboard for one format after another.
        // Ctrl+Shift+Insert pastes the selection, where there is one.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Alt+key is an access key (AltGr arrives without Alt on X11).
    const bool accessKey = event->modifiers() & Qt::AltModifier;
    if (m_mapped && accessKey && !typed.isEmpty() && typed.at(0).isPrint()) {
        // An access key types nothing: neither the letter nor the key's own
        // character, so the raw punctuation never reaches the answer.
        event->ignore();
        return;
    }
    // The keypad types what it shows (see giveKeyItsLetter).
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (m_mapped && !isReadOnly() && !command && !accessKey && !keypad && typed.size() == 1) {
        char16_t code = typed.at(0).unicode();
        mapTypedKey(code);
        if (code != typed.at(0).unicode()) {
            typeLetter(QChar(code));
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection, as Qt's own release would.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly())
            deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void AnswerBox::pasteFrom(QClipboard::Mode mode)
{
    if (!isReadOnly())
        insertPasted(pastedText(mode));
}

void AnswerBox::insertPasted(const QString &text)
{
    // Nothing pasted keeps the selection, where Qt would delete it.
    if (text.isEmpty())
        return;
    endUndoStep();
    insert(text);
    endUndoStep();
}

// Undo takes a paste back alone, as with Qt's own paste: a move of the caret
// closes the step of the typing before it. Removing a selection does that
// itself, and a move would lose the selection.
void AnswerBox::endUndoStep()
{
    if (hasSelectedText() || text().isEmpty())
        return;
    const int caret = cursorPosition();
    setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    setCursorPosition(caret);
}

void AnswerBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = editMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// The entries of Qt's own menu, in its words and translations. Paste is
// offered in any box that can be written to: whether the clipboard holds
// text is not known without asking its owner.
QMenu *AnswerBox::editMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool showKeys = !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    const auto add = [&](const char *caption, QKeySequence::StandardKey key, bool enabled,
                         auto slot) {
        QString text = QCoreApplication::translate("QLineEdit", caption);
        if (showKeys && !QKeySequence::keyBindings(key).isEmpty())
            text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction *action = menu->addAction(text, this, slot);
        action->setEnabled(enabled);
    };
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText() && echoMode() == Normal;
    if (editable) {
        add("&Undo", QKeySequence::Undo, isUndoAvailable(), &QLineEdit::undo);
        add("&Redo", QKeySequence::Redo, isRedoAvailable(), &QLineEdit::redo);
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, selected, &QLineEdit::cut);
    }
    add("&Copy", QKeySequence::Copy, selected, &QLineEdit::copy);
    if (editable) {
        add("&Paste", QKeySequence::Paste, true, [this] { pasteFrom(QClipboard::Clipboard); });
        add("Delete", QKeySequence::UnknownKey, hasSelectedText(), [this] { del(); });
    }
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(),
        &QLineEdit::selectAll);
    return menu;
}

void AnswerBox::typeLetter(QChar letter)
{
    if (m_mapped && !isReadOnly())
        insert(QString(letter));
}

void AnswerBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The caret goes after the last character, whatever brought the focus.
    deselect();
    end(false);
}

void AnswerBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if ((event->type() == QEvent::FontChange && !m_fitting) || event->type() == QEvent::StyleChange)
        fitText();
}

void AnswerBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

// The width a QLineEdit lays its text out in: its contents without the text
// margins and the 2 px Qt keeps free on either side. A text shows whole, and
// unscrolled, while its width and one pixel for the caret fit in.
int AnswerBox::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

void AnswerBox::fitText()
{
    QFont designed = font();
    designed.setStretch(QFont::AnyStretch);
    const int room = textRoom();
    const auto fits = [&](const QFont &f) {
        return std::lround(QFontMetricsF(f, this).horizontalAdvance(text())) + 1 <= room;
    };
    QFont fitted = designed;
    if (!fits(designed)) {
        // From the share the width must shrink by, narrower until it fits:
        // glyphs are placed on whole pixels, so widths do not shrink evenly.
        const double share = (room - 1) / QFontMetricsF(designed, this).horizontalAdvance(text());
        int stretch = std::min(99, int(std::floor(share * 100)));
        for (; stretch >= narrowestStretch; --stretch) {
            fitted.setStretch(stretch);
            if (fits(fitted))
                break;
        }
        if (stretch < narrowestStretch)
            fitted = designed;
    }
    if (fitted.stretch() == font().stretch())
        return;
    m_fitting = true;
    setFont(fitted);
    m_fitting = false;
}

} // namespace rivek::ui
