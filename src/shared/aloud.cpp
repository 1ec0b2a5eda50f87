// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/aloud.h"

#include <QRegularExpression>

namespace rivek::aloud {

QString tidied(QStringView text)
{
    static const QRegularExpression brackets(QStringLiteral("[()]"));
    static const QRegularExpression beforePunctuation(QStringLiteral(" ([.,:;!?])"));
    QString t = text.toString();
    // Brackets go first, since dropping them can leave double blanks: "van ( ő ) ?" becomes "van
    // ő  ?", then "van ő ?", then "van ő?".
    t.remove(brackets);
    t = t.simplified();
    t.replace(beforePunctuation, QStringLiteral("\\1"));
    return t;
}

} // namespace rivek::aloud
