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

// The rows of a walk test: ten seeds for each of two exercises, and one more
// seed to explore with from RIVEK_WALK_SEED. Columns "seed" and "exercise".
inline void addSeedRows(const char *firstName, int first, const char *secondName, int second)
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("exercise");
    for (quint64 seed = 1; seed <= 10; ++seed) {
        QTest::addRow("exercise %s, seed %llu", firstName, seed) << seed * 7919 << first;
        QTest::addRow("exercise %s, seed %llu", secondName, seed) << seed * 104729 << second;
    }
    bool ok = false;
    const quint64 extra = qEnvironmentVariable("RIVEK_WALK_SEED").toULongLong(&ok);
    if (ok) {
        QTest::addRow("exercise %s, seed %llu from the environment", firstName, extra)
            << extra << first;
        QTest::addRow("exercise %s, seed %llu from the environment", secondName, extra)
            << extra << second;
    }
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
