// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/texts.h"

#include <QByteArray>

namespace rivek {

QString translated(QUtf8StringView english)
{
    if (english.isEmpty())
        return QString();
    // A view need not end in a null.
    const QByteArray source(english.data(), english.size());
    return QCoreApplication::translate("rivek::Texts", source.constData());
}

QString translated(const QString &english)
{
    return translated(QUtf8StringView(english.toUtf8()));
}

QString lessonTitle(QStringView exerciseSuffix)
{
    QString title = programTitle.toString();
    title += lessonSuffix;
    title += exerciseSuffix;
    return title;
}

} // namespace rivek
