// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

// What the random walks of the flows share: values for a failure message,
// and checks that name the seed, the step and the last operations. A walk
// class provides `QString where(const QString &what) const`.
namespace walk {

// Long texts are cut.
inline QString shown(const QString &text)
{
    return text.size() > 60 ? text.left(60) + QStringLiteral("... (%1 chars)").arg(text.size())
                            : u'"' + text + u'"';
}
inline QString shown(const QStringList &list)
{
    return u'[' + list.join(u',') + u']';
}
inline QString shown(int n)
{
    return QString::number(n);
}
inline QString shown(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace walk

// The checks stop the test function at the first failure; the message is
// built only then.
#define WALK_VERIFY(cond)                                                                          \
    do {                                                                                           \
        if (!(cond))                                                                               \
            QFAIL(qPrintable(where(QStringLiteral(#cond))));                                       \
    } while (false)
#define WALK_COMPARE(actual, expected)                                                             \
    do {                                                                                           \
        using walk::shown;                                                                         \
        const auto actual_ = (actual);                                                             \
        const auto expected_ = (expected);                                                         \
        if (!(actual_ == expected_))                                                               \
            QFAIL(qPrintable(where(QStringLiteral(#actual " is %1, expected %2")                   \
                                       .arg(shown(actual_), shown(expected_)))));                  \
    } while (false)
