// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/textbox.h"

#include "controls/pastedtext.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace rivek::ui {

namespace {
// The characters a key puts in the document: a line break is one, as the
// document counts it.
int typedLength(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator))
        return 1;
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return 0;
    const QChar first = typed.at(0);
    return first.category() != QChar::Other_Control || first == u'\t' ? int(typed.size()) : 0;
}

// At most room characters of text, a surrogate pair never split.
QString cutTo(const QString &text, int room)
{
    if (text.size() <= room)
        return text;
    if (room > 0 && text.at(room - 1).isHighSurrogate())
        --room;
    return text.left(std::max(0, room));
}
} // namespace

TextBox::TextBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    keepShapedText(document()->begin(), document()->end());
    // Told before the document's layout lays the changed paragraphs out.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        const QTextDocument *text = document();
        keepShapedText(text->findBlock(from), text->findBlock(from + added).next());
    });
}

// A paragraph's layout otherwise throws its shaped glyphs away after each
// layout and paint, and the caret's place and the next paint shape the
// whole paragraph again.
void TextBox::keepShapedText(QTextBlock block, const QTextBlock &end)
{
    for (; block.isValid() && block != end; block = block.next())
        block.layout()->setCacheEnabled(true);
}

bool TextBox::canInsertFromMimeData(const QMimeData *source) const
{
    // Paste is offered in any box that can be written to: whether the
    // clipboard holds text is not known without asking its owner.
    if (m_openingMenu)
        return !isReadOnly();
    // Qt's own answer reads the text itself: a drag would fetch it at every move.
    return offersText(source);
}

int TextBox::room() const
{
    // The document counts one character more than its text: the last paragraph's end.
    const int length = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    return maximumTyped - length + (cursor.selectionEnd() - cursor.selectionStart());
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (room() > 0)
        insertPasted(pastedText(source));
}

void TextBox::insertPasted(const QString &text)
{
    const QString fits = cutTo(text, room());
    if (!fits.isEmpty())
        insertPlainText(fits);
}

// Qt's own paste waits for the clipboard's owner: every route of a paste
// comes here instead.
void TextBox::pasteFrom(QClipboard::Mode mode)
{
    if (!isReadOnly())
        pasteInto(this, mode, [this](const QString &text) { insertPasted(text); });
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    const int length = typedLength(event);
    if (length > 0 && !isReadOnly() && room() < length) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    const int free = room();
    if (isReadOnly() || committed.size() <= free) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent shorter(event->preeditString(), event->attributes());
    shorter.setCommitString(cutTo(committed, free), event->replacementStart(),
                            event->replacementLength());
    QTextEdit::inputMethodEvent(&shorter);
    event->setAccepted(shorter.isAccepted());
}

// The middle button pastes the selection where it is let go, as Qt's own
// release would.
void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    m_openingMenu = true;
    QMenu *menu = createStandardContextMenu();
    m_openingMenu = false;
    // Qt's Paste goes to the box's text control, which waits for the owner.
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        for (QObject *child : children())
            if (child->inherits("QWidgetTextControl"))
                QObject::disconnect(paste, nullptr, child, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace rivek::ui
