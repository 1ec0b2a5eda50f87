// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/pastedtext.h"

#include <QGuiApplication>
#include <QMimeData>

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

} // namespace rivek::ui
