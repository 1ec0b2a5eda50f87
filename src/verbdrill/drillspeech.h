// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "verbdrill/drillstate.h"

#include <QString>

// What the drill window says aloud, with the pause marks of
// shared/aloud.h.
namespace rivek {

// The item waiting for its answer: its sentence with a pause for the gap;
// in 2a the question, then the sign's "Igen, ..." or "Nem, ..." with the
// pause. Empty while no item waits.
QString drillItemAloud(const DrillState &state);

// The sentence a right answer finished, from its transcript line.
QString drillAnswerAloud(const QString &acceptedLine);

} // namespace rivek
