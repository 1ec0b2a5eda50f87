// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/slips.h"
#include "verbdrill/drillstate.h"

#include <QObject>
#include <QString>

namespace rivek {

class RandomSource;

// The flow of the verb drill window: exercise 1 (basic and Plus) and
// exercise 2a, one item at a time. It owns the run and says what happened,
// one signal per event the learner can notice; the window applies each to
// what it shows. What the learner types stays the window's: Next hands the
// answer box's text in. An event comes while the state is as the learner is
// to see it under that event's message.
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

Q_SIGNALS:
    // Start or Restart began a run, its first item presented: Start is
    // withdrawn, Next and Solution are offered, the picture box shows.
    void runStarted();
    // An item waits for its answer, and the focus goes to the answer box.
    // `acceptedLine` is the sentence the right answer before it finished;
    // empty for a run's first item.
    void itemPresented(const DrillItem &item, const QString &acceptedLine);
    // The boxes of the sentence and the verb hint are empty.
    void sentenceCleared();
    // A right answer's sentence, line break included, ends the transcript.
    void transcriptLineAdded(const QString &line);
    void transcriptCleared();
    // Next refused the answer; the answer box keeps it, its runs of blanks
    // squeezed to one. `slip` names the slip where the lesson knows it, and
    // is empty otherwise.
    void answerRejected(const QString &squeezed, const rivek::slips::Line &slip);
    // The focus goes back to the answer box once it is read.
    void solutionShown(const QString &solution);
    // The draws of a Plus run are used up; its end follows.
    void drawsUsedUp();
    // The last answer is in: Next is withdrawn while the message is read.
    void runAccomplished();
    // After the accomplished message: Restart is offered and takes the
    // focus, the picture goes.
    void restartOffered();
    // "1", "2a" or Plus: the window stands as newly opened on the exercise
    // switched to, with its instruction and go-to buttons, and no run.
    void exerciseSwitched();
    void plusOfferChanged(PlusOffer offer);
    // The Plus tables have no form for the verb drawn.
    void tableFault(const QString &what);

private:
    void resetRun();
    void offerPlus(PlusOffer offer);
    void presentNextItem(const QString &acceptedLine);
    void acceptAnswer();
    void finishRun();
    int draw(int low, int high);
    // Draws an item of the first `count` not yet answered in this run.
    void drawOpenItem(int count);
    QString transcriptLine() const;
    // The item sets, in drillsets.cpp: each fills in the item drawn, which
    // its caller then presents.
    void presentBasicItem();
    void presentPlusItem();
    void presentQuestion(const QString &beforeEnding);

    RandomSource &m_random;
    DrillState m_state;
};

} // namespace rivek
