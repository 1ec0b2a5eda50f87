// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/pastedtext.h"

#include "controls/modality.h"
#include "platform/selectiontext.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>

namespace rivek::ui {

// Each function asks for the formats once: Qt asks again at every look
// while the list it has is empty, which is what an owner that does not
// answer leaves it with.
namespace {
constexpr QStringView plainText = u"text/plain";
constexpr QStringView utf8Text = u"text/plain;charset=utf-8";

bool namesText(const QStringList &formats)
{
    return formats.contains(plainText) || formats.contains(utf8Text);
}

// A box as a paste finds it: a paste asked for one state is not for another.
struct BoxState
{
    QString text;
    int caret = 0;
    int anchor = 0;
    bool focused = false;
    bool writable = false;
};

BoxState stateOf(const QWidget *box)
{
    BoxState state;
    state.focused = box->hasFocus();
    if (const auto *line = qobject_cast<const QLineEdit *>(box)) {
        state.text = line->text();
        state.caret = line->cursorPosition();
        state.anchor = line->hasSelectedText() ? line->selectionStart() : state.caret;
        state.writable = !line->isReadOnly();
    } else if (const auto *edit = qobject_cast<const QTextEdit *>(box)) {
        state.text = edit->toPlainText();
        state.caret = edit->textCursor().position();
        state.anchor = edit->textCursor().anchor();
        state.writable = !edit->isReadOnly();
    }
    state.writable = state.writable && box->isEnabled() && !isBlockedByModal(box);
    return state;
}

bool stillFor(const BoxState &asked, const BoxState &now)
{
    return now.writable && now.text == asked.text && now.caret == asked.caret &&
           now.anchor == asked.anchor && (now.focused || !asked.focused);
}
} // namespace

bool offersText(const QMimeData *source)
{
    return source && namesText(source->formats());
}

QString pastedText(const QMimeData *source)
{
    if (!source)
        return {};
    const QStringList formats = source->formats();
    // QMimeData::text() tries UTF-8 first and plain text after it: two
    // requests, and two waits, where one is offered and does not come.
    if (formats.contains(utf8Text)) {
        QByteArray bytes = source->data(utf8Text.toString());
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        return QString::fromUtf8(bytes);
    }
    if (formats.contains(plainText))
        return source->text();
    return {};
}

QString pastedText(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection())
        return {};
    return pastedText(clipboard->mimeData(mode));
}

void pasteInto(QWidget *box, QClipboard::Mode mode,
               const std::function<void(const QString &)> &insert)
{
    if (mode == QClipboard::Selection && !QGuiApplication::clipboard()->supportsSelection())
        return;
    if (!asksSelectionApart()) {
        insert(pastedText(mode));
        return;
    }
    delete box->findChild<SelectionTextRequest *>(QString(), Qt::FindDirectChildrenOnly);
    auto *request = new SelectionTextRequest(mode, box);
    QObject::connect(request, &SelectionTextRequest::answered, box,
                     [box, request, insert, asked = stateOf(box)](const QString &text) {
                         request->deleteLater();
                         if (stillFor(asked, stateOf(box)))
                             insert(text);
                     });
}

} // namespace rivek::ui
