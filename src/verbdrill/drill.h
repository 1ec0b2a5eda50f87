// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "verbdrill/drillstate.h"

#include <QObject>
#include <QString>

namespace rivek {

class RandomSource;

// The flow of the verb drill window: exercise 1 (basic and Plus) and
// exercise 2a, one item at a time. It holds the run and all the window
// shows of it; the window draws the state on changed() and gives each event
// its beep or message. An event comes while the state is as the learner is
// to see it under that message; changed() ends every action.
class VerbDrill : public QObject
{
    Q_OBJECT

public:
    VerbDrill(RandomSource &random, DrillExercise exercise, DrillEntry entry,
              QObject *parent = nullptr);

    const DrillState &state() const { return m_state; }

    // The learner's actions.
    void start();                    // Start or Restart
    void next(const QString &typed); // Next, also Enter, with the answer box's text
    void showSolution();             // Solution
    void switchToPlus();             // Plus
    void switchToVerbForms();        // "&1"
    void switchToQuestions();        // "&2a"
    // The learner wrote in a box, which shows it already.
    void edit(DrillBox box, const QString &text);

Q_SIGNALS:
    // The state changed: the window draws it.
    void changed();
    void itemPresented(DrillPicture picture);
    void answerAccepted(const QString &transcriptLine);
    // The line naming the slip, when the lesson knows it, is empty otherwise.
    void answerRejected(const QString &slipLine);
    void solutionShown(const QString &solution);
    // The draws of a Plus run are used up; its end follows.
    void drawsUsedUp();
    // The last answer is in; the state is Finishing until the message is read.
    void runAccomplished();
    // The Plus tables have no form for the verb drawn.
    void tableFault(const QString &what);

private:
    void resetRun();
    void presentNextItem();
    void acceptAnswer();
    void finishRun();
    int draw(int low, int high);
    // Draws an item of the first `count` not yet answered in this run.
    void drawOpenItem(int count);
    // Puts the item in the sentence's boxes.
    void showItem();
    void clearSentence();
    QString transcriptLine() const;
    // The item sets, in drillsets.cpp.
    void presentBasicItem();
    void presentPlusItem();
    void presentQuestion(const QString &beforeEnding);

    RandomSource &m_random;
    DrillState m_state;
};

} // namespace rivek
