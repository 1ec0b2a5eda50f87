// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/runseed.h"

#include "shared/random.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <optional>

namespace rivek {

namespace {

// Settles the seed of a run from the command line, the environment or a fresh draw, in that order.
// Text from the first two goes through taken, which gives either a seed or a refusal.
constexpr QLatin1String seedName("seed");

// Digits alone: no sign, blank or base prefix that a number parser would
// take in its stride.
std::optional<std::uint64_t> seedFrom(const QString &text)
{
    // The empty check is needed because all_of is true for an empty range.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    // Stays false for text that is not all digits, and toULongLong clears it on overflow, as for
    // 18446744073709551616, so one test catches both.
    bool ok = false;
    const qulonglong seed = digits ? text.toULongLong(&ok, 10) : 0;
    if (!ok)
        return std::nullopt;
    return seed;
}

RunSeed taken(const QString &text, const QString &from)
{
    if (const std::optional<std::uint64_t> seed = seedFrom(text))
        return {*seed, QString()};
    // Callers must look at refusal, not at the seed: 0 is also valid.
    return {0,
            QCoreApplication::applicationName() + QStringLiteral(": ") +
                QCoreApplication::translate(
                    "main", "Invalid seed '%1' from %2: a seed is a whole number from 0 to %3.\n")
                    .arg(text, from)
                    .arg(std::numeric_limits<std::uint64_t>::max())};
}

} // namespace

QCommandLineOption seedOption()
{
    return QCommandLineOption(
        QString(seedName),
        QCoreApplication::translate("main", "Draws the items from this seed, so that a run can be "
                                            "replayed; %1 does the same.")
            .arg(QLatin1String(seedVariable)),
        QCoreApplication::translate("main", "number"));
}

RunSeed chooseRunSeed(const QCommandLineParser &parser)
{
    // A bad value here is refused; it does not fall back to the environment.
    if (parser.isSet(QString(seedName)))
        return taken(parser.value(QString(seedName)), QStringLiteral("--") + seedName);
    // An empty variable counts as unset, whereas an empty --seed value is refused.
    if (!qEnvironmentVariableIsEmpty(seedVariable))
        return taken(qEnvironmentVariable(seedVariable), QLatin1String(seedVariable));
    return {SeededRandom::freshSeed(), QString()};
}

} // namespace rivek
