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
    void start();      // Command1: Start or Restart
    void next();       // Command2, also Enter
    void solution();   // Command8
    void plusClick();  // Plus
    void exercise1();  // Command5 "&1"
    void exercise2a(); // Command6 "&2a"

    DrillExercise exercise() const { return m_exercise; }
    int item() const { return m_item; }
    int plus() const { return m_plus; }
    int running() const { return m_running; }
    int draw() const { return m_draw; }
    int person() const { return m_person; }
    const QString &expected() const { return m_expected; }
    const QString &yesno() const { return m_yesno; }
    const std::array<QString, 19> &answers() const { return m_answers; }
    const std::array<QString, 32> &questions() const { return m_questions; }

private:
    void change();
    void mehet();
    void kesz();
    void acceptanswer();
    void wronganswer();
    void randa(int r, int s);
    void pickitem(int r, int s);
    void kepek();
    // Exercise 1 basic.
    void headlista();
    void taillista();
    void kulcslista();
    void oszt();
    // Exercise 1 Plus.
    void tars();
    void feladat();
    void szemely();
    void ragok();
    void igek();
    // Exercise 2a.
    void igenlista();
    void nemlista();
    void kerdlista();
    void veglista();
    void showSign();
    void chooseExpected();

    bool anyOpen(const QString *first, int count) const;
    QString currentExpected();

    DrillView &m_view;
    RandomSource &m_random;
    DrillExercise m_exercise;

    int m_item = 0;
    int m_plus = 0;
    int m_running = 0;
    int m_draw = 0;
    int m_person = 0;
    std::array<QString, 72> m_heads;
    std::array<QString, 72> m_tails;
    std::array<QString, 19> m_answers;
    std::array<QString, 32> m_questions;
    std::array<QString, 32> m_endings;
    std::array<QString, 32> m_yesanswers;
    std::array<QString, 32> m_noanswers;
    QString m_prefix;
    QString m_verb;
    QString m_suffix;
    QString m_expected;
    QString m_yesno;
    // Icons of Image1..Image6: the six persons the window shows.
    std::array<int, 6> m_personIcons{};
};

} // namespace rivek
