// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/textbox.h"

#include <QKeyEvent>
#include <QMimeData>

namespace rivek::ui {

namespace {
bool offersSomething(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}
} // namespace

TextBox::TextBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

bool TextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return offersSomething(source) && QTextEdit::canInsertFromMimeData(source);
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
    if (!offersSomething(source) || !source->hasText())
        return;
    const int free = room();
    if (free <= 0)
        return;
    insertPlainText(source->text().left(free));
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable && !isReadOnly() && room() < typed.size()) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace rivek::ui
