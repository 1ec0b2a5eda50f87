// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/spokentext.h"

#include <QRegularExpression>

namespace rivek::spoken {

// Turns a text into its spoken form by dropping brackets but keeping the words inside them, then
// closing up the blanks.
QString tidied(QStringView text)
{
    static const QRegularExpression brackets(QStringLiteral("[()]"));
    static const QRegularExpression beforePunctuation(QStringLiteral(" ([.,:;!?])"));
    QString t = text.toString();
    t.remove(brackets);
    // Must precede the replacement, which takes away one blank only.
    t = t.simplified();
    t.replace(beforePunctuation, QStringLiteral("\\1"));
    return t;
}

} // namespace rivek::spoken
