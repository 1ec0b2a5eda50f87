// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/answerbox.h"

#include "shared/keymap.h"

#include <QKeyEvent>

namespace rivek::ui {

AnswerBox::AnswerBox(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(maximumLength);
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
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
    if (m_mapped && !isReadOnly() && !command && !accessKey && typed.size() == 1) {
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

} // namespace rivek::ui
