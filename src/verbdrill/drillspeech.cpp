// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/drillspeech.h"

#include "shared/spokentext.h"

namespace rivek {

QString spokenItem(const DrillState &state)
{
    if (state.phase != DrillPhase::Running)
        return {};
    const DrillItem &item = state.item;
    const QString sentence = item.beforeGap + u' ' + spoken::pause + u' ' + item.afterGap;
    if (state.itemSet() == DrillSet::Questions)
        return spoken::tidied(QString(item.hint + u' ' + sentence));
    return spoken::tidied(sentence);
}

QString spokenAnswer(const QString &acceptedLine)
{
    return spoken::tidied(acceptedLine);
}

} // namespace rivek
