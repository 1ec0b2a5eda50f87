// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QCommandLineOption>
#include <QString>
#include <cstdint>

class QCommandLineParser;

namespace rivek {

// The environment variable that seeds a run's draws where --seed does not.
inline constexpr char seedVariable[] = "RIVEK_SEED";

// --seed N: every draw of the run follows from N, so that a run can be
// replayed for a test or a bug report.
QCommandLineOption seedOption();

// The seed a run's draws start from.
struct RunSeed
{
    std::uint64_t seed = 0;
    // Why the value given is no seed, as the program says it; empty when
    // it is one.
    QString refusal;
};

// The seed --seed gives (the parser knows seedOption()), else RIVEK_SEED,
// else a fresh one from the system's entropy and the clock. A value that
// is not a whole number from 0 to 2^64 - 1, written in decimal digits, is
// refused.
RunSeed chooseRunSeed(const QCommandLineParser &parser);

} // namespace rivek
