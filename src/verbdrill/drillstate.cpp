// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/drillstate.h"

#include <QCoreApplication>

namespace rivek {

DrillSet DrillState::itemSet() const
{
    if (exercise == DrillExercise::Questions)
        return DrillSet::Questions;
    return plusRun ? DrillSet::Plus : DrillSet::Basic;
}

QString DrillState::instruction() const
{
    if (exercise == DrillExercise::VerbForms)
        return QCoreApplication::translate("rivek::DrillState", "1. Put in the right verb forms.");
    switch (entry) {
    case DrillEntry::FromMainMenu:
        return QCoreApplication::translate("rivek::DrillState",
                                           "2a. Answer the question according to the sign.");
    case DrillEntry::FromOtherExercise:
        return QCoreApplication::translate("rivek::DrillState", "2a. Answer the questions.");
    case DrillEntry::Switched:
        return QCoreApplication::translate("rivek::DrillState",
                                           "2a. Answer the questions according to the sign.");
    }
    return QString();
}

// A restarted run keeps the caption it was started with.
QString DrillState::startCaption() const
{
    return phase == DrillPhase::Accomplished || restarted
               ? QCoreApplication::translate("rivek::DrillState", "&Restart")
               : QCoreApplication::translate("rivek::DrillState", "&Start");
}

bool DrillState::startEnabled() const
{
    return phase == DrillPhase::Ready || phase == DrillPhase::Accomplished;
}

bool DrillState::nextEnabled() const
{
    return phase == DrillPhase::Running;
}

// Solution stays on under the accomplished message, as the run does.
bool DrillState::solutionEnabled() const
{
    return phase == DrillPhase::Running || phase == DrillPhase::Finishing;
}

// The button of the exercise on show is off, unless Plus has left its basic run.
bool DrillState::goToEnabled(DrillExercise to) const
{
    return plusRun || exercise != to;
}

bool DrillState::plusShown() const
{
    return plus != PlusOffer::Hidden;
}

bool DrillState::drawCountShown() const
{
    return itemSet() == DrillSet::Plus && phase != DrillPhase::Ready;
}

QString DrillState::drawCountText() const
{
    return drawCount == 0 ? QString() : QString::number(drawCount);
}

} // namespace rivek
