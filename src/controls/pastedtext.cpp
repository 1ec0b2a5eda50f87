// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/pastedtext.h"

#include <QGuiApplication>
#include <QMimeData>

namespace rivek::ui {

namespace {
const QString plainText = QStringLiteral("text/plain");
const QString utf8Text = QStringLiteral("text/plain;charset=utf-8");

// Qt asks for the formats afresh each time while the list it has is empty:
// an owner that does not answer is asked only here.
bool hasText(const QStringList &formats)
{
    return formats.contains(plainText) || formats.contains(utf8Text);
}
} // namespace

bool offersText(const QMimeData *source)
{
    return source && hasText(source->formats());
}

QString pastedText(const QMimeData *source)
{
    if (!source)
        return {};
    const QStringList formats = source->formats();
    // QMimeData::text() tries UTF-8 first and plain text after it: two
    // requests, and two waits, where one is offered and does not come.
    if (formats.contains(utf8Text)) {
        QByteArray bytes = source->data(utf8Text);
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

} // namespace rivek::ui
