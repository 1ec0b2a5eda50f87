// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/drillspeech.h"

#include "shared/aloud.h"

namespace rivek {

QString drillItemAloud(const DrillState &state)
{
    // The phase decides, whatever the item's fields still hold.
    if (state.phase != DrillPhase::Running)
        return {};
    const DrillItem &item = state.item;
    const QString sentence = item.beforeGap + u' ' + aloud::pause + u' ' + item.afterGap;
    // The hint of 2a is the question itself and is spoken first; that of exercise 1 is only the
    // bare verb and stays unspoken.
    if (state.itemSet() == DrillSet::Questions)
        return aloud::tidied(QString(item.hint + u' ' + sentence));
    return aloud::tidied(sentence);
}

QString drillAnswerAloud(const QString &acceptedLine)
{
    return aloud::tidied(acceptedLine);
}

} // namespace rivek
