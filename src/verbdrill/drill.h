// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "verbdrill/drillview.h"

#include <QString>
#include <array>

namespace rivek {

class RandomSource;

// The two exercises the drill window serves; a window is told its own when it
// is made and switches only through its own buttons.
enum class DrillExercise
{
    VerbForms,
    Questions
}; // exercise 1, exercise 2a

// The flow of the verb drill window: exercise 1 (basic and Plus) and
// exercise 2a, one item at a time. It knows the window only as a DrillView.
class VerbDrill
{
public:
    VerbDrill(DrillView &view, RandomSource &random, DrillExercise exercise);

    // The window's load, less placing and keeping on top, which are the window's.
    void load();
    void start();             // Start or Restart
    void next();              // Next, also Enter
    void showSolution();      // Solution
    void switchToPlus();      // Plus
    void switchToVerbForms(); // "&1"
    void switchToQuestions(); // "&2a"

    DrillExercise exercise() const { return m_exercise; }
    // The window's caption, also the title of its messages; set by the load.
    const QString &title() const { return m_title; }
    int item() const { return m_item; }
    bool isPlusRun() const { return m_plusRun; }
    int presented() const { return m_presented; }
    int drawn() const { return m_drawn; }
    int person() const { return m_person; }
    const QString &expected() const { return m_expected; }
    const QString &yesOrNo() const { return m_yesOrNo; }
    const std::array<QString, 19> &basicAnswers() const { return m_basicAnswers; }
    const std::array<QString, 32> &questions() const { return m_questions; }

private:
    void resetWindow();
    void presentNextItem();
    void finishRun();
    void acceptAnswer();
    void rejectAnswer();
    void drawNumber(int low, int high);
    void drawItem(int low, int high);
    // Exercise 1 basic.
    void fillHeads();
    void fillTails();
    void fillBasicAnswers();
    void showVerbAndPerson();
    // Exercise 1 Plus.
    void chooseVerb();
    void presentPlusItem();
    void drawPerson();
    void addSuffix();
    void takeStem();
    // Exercise 2a.
    void fillYesAnswers();
    void fillNoAnswers();
    void fillQuestions();
    void fillEndings();
    void showSign();
    void chooseExpected();

    bool anyOpen(const QString *first, int count) const;
    QString currentExpected();

    DrillView &m_view;
    RandomSource &m_random;
    DrillExercise m_exercise;
    QString m_title;

    int m_item = 0;
    bool m_plusRun = false;
    int m_presented = 0; // items presented in this run; 0 once a run ends
    int m_drawn = 0;
    int m_person = 0;
    std::array<QString, 72> m_heads;
    std::array<QString, 72> m_tails;
    std::array<QString, 19> m_basicAnswers;
    std::array<QString, 32> m_questions;
    std::array<QString, 32> m_endings;
    std::array<QString, 32> m_yesAnswers;
    std::array<QString, 32> m_noAnswers;
    QString m_prefix;
    QString m_verb;
    QString m_suffix;
    QString m_expected;
    QString m_yesOrNo;
};

} // namespace rivek
