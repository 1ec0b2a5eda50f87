// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/slips.h"

#include <QString>
#include <QStringView>

// What the drill's tables know about an expected verb form, for naming a slip.
namespace rivek {

// The person and the other persons' forms come from the Plus tables, when
// one of their verbs with one of the lesson's prefixes makes `expected`
// ("bemegyek", "nem megyek el"); otherwise they stay unknown.
slips::Knowledge drillKnowledge(QStringView expected);

// The line naming the slip of a wrong answer, or empty.
slips::Line drillSlipLine(QStringView squeezed, QStringView expected);

} // namespace rivek
