// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/textbox.h"

#include <QMimeData>

namespace rivek::ui {

namespace {
// Turns away mime data that is null or lists no formats before QTextEdit sees it, and both
// overrides share this test so that asking and inserting agree.
bool offersSomething(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}
} // namespace

TextBox::TextBox(QWidget *parent) : QTextEdit(parent)
{
    // Formatted text that is pasted in arrives as plain text.
    setAcceptRichText(false);
}

bool TextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return offersSomething(source) && QTextEdit::canInsertFromMimeData(source);
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (offersSomething(source))
        QTextEdit::insertFromMimeData(source);
}

} // namespace rivek::ui
