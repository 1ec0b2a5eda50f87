// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/keymap.h"

#include <QCoreApplication>

namespace rivek {

QString keyHintText()
{
    return QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  "
                          "ú ( ] );  ü ( - );  ű ( \\ )");
}

QString keyHowToText()
{
    QString text = QCoreApplication::translate("rivek::Texts",
                                               "You can type the special Hungarian characters "
                                               "(á, é etc.) on an English keyboard this way: ");
    // The small letters only: the first nine pairs of the map.
    for (std::size_t i = 0; i < 9; ++i) {
        const KeyPair pair = keymap[i];
        text += QStringLiteral("\r\n") + QString(20, u' ') + QChar(pair.letter) +
                (pair.letter == u'á' ? QStringLiteral("  = ") : QStringLiteral(" = ")) +
                QChar(pair.typed);
    }
    return text;
}

} // namespace rivek
