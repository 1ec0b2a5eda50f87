// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "fakegapview.h"
#include "shared/texts.h"

#include <QTest>

using namespace rivek;
using Control = GapControl;

namespace {

const QString restart = QStringLiteral("&Restart");

QString titleOf(int exercise)
{
    return QStringLiteral("  Rivek!   ---   8. lecke: %1.").arg(exercise);
}

// Chooses the subject, presses Start and types every expected form into the
// gap that has the focus, as a learner going through the story would.
void solveAll(StoryWindow &w, int subject)
{
    w.flow.chooseSubject(subject);
    w.flow.start();
    for (int n = 0; n < w.gapCount(); ++n) {
        const int gap = w.view.focused;
        w.view.texts[gap] = w.form(gap, subject);
        w.flow.next();
    }
}

void addStoryRows()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 3") << 3;
    QTest::addRow("exercise 4") << 4;
}

} // namespace

class GapFillTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadPreparesTheWindow_data();
    void loadPreparesTheWindow();
    void wholeRunSolvesEveryGap_data();
    void wholeRunSolvesEveryGap();
    void restartReopensEveryGapWithItsBase_data();
    void restartReopensEveryGapWithItsBase();
    void nextWrapsRoundToGapZero_data();
    void nextWrapsRoundToGapZero();
    void nextOnASolvedGapIsNotCountedAgain();
    void startAgainBeforeCompletionResetsNothing();
    void subjectChangeActsOnLaterChecksOnly();
    void solutionShowsWhatNextAccepts_data();
    void solutionShowsWhatNextAccepts();
    void startWritesTheSubjectTexts_data();
    void startWritesTheSubjectTexts();
};

void GapFillTest::loadPreparesTheWindow_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("lastGap");
    QTest::addColumn<int>("firstGap");
    QTest::addRow("exercise 3") << 3 << 35 << 0;
    QTest::addRow("exercise 4") << 4 << 24 << 1;
}

// Load extends the title, fills the base forms and the third person's
// forms only; the first showing focuses the first gap of the tab order.
void GapFillTest::loadPreparesTheWindow()
{
    QFETCH(int, exercise);
    QFETCH(int, lastGap);
    QFETCH(int, firstGap);
    StoryWindow w(exercise);
    QCOMPARE(w.view.caption, titleOf(exercise));
    QCOMPARE(w.flow.title(), titleOf(exercise));
    QCOMPARE(gapColours[4].toString(), QStringLiteral("&Hbbc0ff"));
    QCOMPARE(w.flow.lastGap(), lastGap);
    QCOMPARE(w.flow.subject(), 0);
    QCOMPARE(w.flow.solved(), 0);
    QCOMPARE(w.flow.gap(), firstGap);
    QCOMPARE(w.view.focused, firstGap);
    for (int i = 0; i <= lastGap; ++i) {
        const auto at = std::size_t(i);
        QCOMPARE(w.flow.bases()[at], w.data().gaps[at].base.toString());
        QCOMPARE(w.flow.thirdPersonForms()[at], w.form(i, 0));
        QVERIFY(w.flow.firstPersonForms()[at].isEmpty() &&
                w.flow.secondPersonForms()[at].isEmpty());
        QCOMPARE(w.flow.targets()[at], i == firstGap ? w.form(i, 0) : QString());
    }
    QVERIFY(!w.view.enabled[Control::Next] && !w.view.enabled[Control::Solution]);
    QVERIFY(w.view.messages.empty());
}

void GapFillTest::wholeRunSolvesEveryGap_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    QTest::addRow("3, Kati és Péter") << 3 << 0;
    QTest::addRow("3, Kati és én") << 3 << 1;
    QTest::addRow("3, Kati és te") << 3 << 2;
    QTest::addRow("4, Nagy János") << 4 << 0;
    QTest::addRow("4, én") << 4 << 1;
    QTest::addRow("4, te") << 4 << 2;
}

// Each right form locks its gap in the solved colour of its kind and moves
// on to the next gap; the last one brings the accomplished message alone.
void GapFillTest::wholeRunSolvesEveryGap()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    StoryWindow w(exercise);
    w.flow.chooseSubject(subject);
    w.flow.start();
    QVERIFY(w.view.enabled[Control::Next] && w.view.defaults[Control::Next]);
    QVERIFY(w.view.enabled[Control::Solution]);

    const int count = w.gapCount();
    for (int i = 0; i < count; ++i) {
        QCOMPARE(w.view.focused, i);
        QCOMPARE(w.flow.gap(), i);
        QCOMPARE(w.flow.targets()[std::size_t(i)], w.form(i, subject));
        w.view.texts[i] = w.form(i, subject);
        w.flow.next();
        const GapLook look = w.view.looks[std::size_t(i)];
        QVERIFY(look.locked);
        QCOMPARE(look.text, brightWhite);
        QCOMPARE(kindOfSolvedColour(look.background), w.data().gaps[std::size_t(i)].kind);
        QCOMPARE(w.flow.solved(), i + 1);
    }
    QCOMPARE(w.view.beeps, 0);
    QCOMPARE(w.view.messages.size(), std::size_t(1));
    QCOMPARE(w.view.messages[0].text, accomplishedText);
    QCOMPARE(w.view.messages[0].title, titleOf(exercise));
    QCOMPARE(w.view.messages[0].icon, MessageIcon::Exclamation);
    QCOMPARE(w.view.start, restart);
    QVERIFY(!w.view.enabled[Control::Next] && !w.view.defaults[Control::Next]);
    QVERIFY(!w.view.enabled[Control::Solution]);
    QCOMPARE(w.view.log.last(), QStringLiteral("message")); // the focus stays
    QCOMPARE(w.view.focused, count - 1);
}

void GapFillTest::restartReopensEveryGapWithItsBase_data()
{
    addStoryRows();
}

// Restart puts every base form back, exercise 4's own runs of blanks
// included, reopens every gap in the open colour of its kind, and a second
// run can be done again.
void GapFillTest::restartReopensEveryGapWithItsBase()
{
    QFETCH(int, exercise);
    StoryWindow w(exercise);
    if (exercise == 4) {
        QCOMPARE(w.view.texts[7], QStringLiteral("kel   fel"));
        QCOMPARE(w.view.texts[14], QStringLiteral("nem ül     le"));
        QCOMPARE(w.view.texts[23], QStringLiteral("lép    be"));
    }
    solveAll(w, 1);
    QCOMPARE(w.view.start, restart);

    w.flow.start();
    QCOMPARE(w.flow.solved(), 0);
    QCOMPARE(w.view.focused, 0);
    QCOMPARE(w.view.start, restart);
    QVERIFY(w.view.enabled[Control::Next] && w.view.defaults[Control::Next]);
    for (int i = 0; i < w.gapCount(); ++i) {
        const GapEntry &entry = w.data().gaps[std::size_t(i)];
        const GapLook look = w.view.looks[std::size_t(i)];
        QCOMPARE(w.view.texts[i], entry.base.toString());
        QVERIFY(!look.locked);
        QCOMPARE(look.text, black);
        QCOMPARE(look.background, entry.colour);
        QCOMPARE(look.fontSize, 12.0);
    }
    if (exercise == 4) {
        QCOMPARE(w.view.texts[7], QStringLiteral("kel    fel"));
        QCOMPARE(w.view.texts[14], QStringLiteral("nem ül    le"));
        QCOMPARE(w.view.texts[23], QStringLiteral("lép   be"));
    }

    // A Restart in the middle of the second run resets typed and solved gaps alike.
    w.answer(0, w.form(0, 1));
    w.view.texts[1] = QStringLiteral("valami");
    w.flow.start();
    QCOMPARE(w.view.texts[1], w.data().gaps[1].base.toString());
    QVERIFY(!w.view.locked(0));
    QCOMPARE(w.flow.solved(), 0);

    w.view.messages.clear();
    solveAll(w, 2);
    QCOMPARE(w.flow.solved(), w.gapCount());
    QCOMPARE(w.view.messages.size(), std::size_t(1));
    QCOMPARE(w.view.messages[0].text, accomplishedText);
}

void GapFillTest::nextWrapsRoundToGapZero_data()
{
    addStoryRows();
}

// With gap 0 and the last gap left open, solving the last one moves the
// focus round to gap 0.
void GapFillTest::nextWrapsRoundToGapZero()
{
    QFETCH(int, exercise);
    StoryWindow w(exercise);
    w.flow.start();
    const int last = w.gapCount() - 1;
    for (int i = 1; i <= last; ++i)
        w.answer(i, w.form(i, 0));
    QCOMPARE(w.flow.solved(), last);
    QCOMPARE(w.view.focused, 0);
    QCOMPARE(w.flow.gap(), 0);
    w.answer(0, w.form(0, 0));
    QCOMPARE(w.view.messages.back().text, accomplishedText);
}

// Next on a gap already solved changes and counts nothing and goes on to the
// next open gap, skipping the solved ones.
void GapFillTest::nextOnASolvedGapIsNotCountedAgain()
{
    StoryWindow w(3);
    w.flow.start();
    w.answer(0, QStringLiteral("Kilenckor"));
    w.answer(1, QStringLiteral("kilép"));
    const GapLook before = w.view.looks[0];
    w.answer(0, QStringLiteral("Kilenckor"));
    QCOMPARE(w.flow.solved(), 2);
    QCOMPARE(w.view.looks[0].background, before.background);
    QVERIFY(w.view.locked(0));
    QCOMPARE(w.view.focused, 2);
    QCOMPARE(w.view.beeps, 0);
}

// Start before completion only gives gap 0 the focus, solved or not; the
// first Start does not rewrite the gaps either.
void GapFillTest::startAgainBeforeCompletionResetsNothing()
{
    StoryWindow w(4);
    w.flow.start();
    QCOMPARE(w.view.texts[7], QStringLiteral("kel   fel"));
    w.answer(0, QStringLiteral("mérnök"));
    w.view.texts[1] = QStringLiteral("valami");
    w.view.log.clear();
    w.flow.start();
    QCOMPARE(w.view.log, QStringList{QStringLiteral("focus 0")});
    QVERIFY(w.view.locked(0));
    QCOMPARE(w.view.texts[1], QStringLiteral("valami"));
    QCOMPARE(w.view.texts[7], QStringLiteral("kel   fel"));
    QCOMPARE(w.flow.solved(), 1);
    QCOMPARE(w.view.start, QStringLiteral("&Start"));
}

// A new subject leaves solved gaps and the subject texts alone; the checks
// that follow use its forms.
void GapFillTest::subjectChangeActsOnLaterChecksOnly()
{
    StoryWindow w(3);
    w.flow.start();
    w.answer(0, QStringLiteral("Kilenckor"));
    w.answer(1, QStringLiteral("kilép"));
    w.flow.chooseSubject(1);
    QCOMPARE(w.flow.subject(), 1);
    QVERIFY(w.view.locked(0) && w.view.locked(1));
    QCOMPARE(w.flow.solved(), 2);
    QCOMPARE(w.view.fixedTexts[0], QStringLiteral("Kati és Péter"));
    w.answer(3, QStringLiteral("beülnek"));
    QCOMPARE(w.view.beeps, 1);
    w.answer(3, QStringLiteral("beülünk"));
    QVERIFY(w.view.locked(3));
    QCOMPARE(w.flow.solved(), 3);
}

void GapFillTest::solutionShowsWhatNextAccepts_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("solution");
    QTest::addRow("exercise 3") << 3 << 1 << QStringLiteral("kilépünk");
    QTest::addRow("exercise 4") << 4 << 0 << QStringLiteral("mérnök vagyok");
}

// Right after a change of subject, Solution gives the new subject's form,
// and that form is what Next then accepts. It locks and counts nothing.
void GapFillTest::solutionShowsWhatNextAccepts()
{
    QFETCH(int, exercise);
    QFETCH(int, gap);
    QFETCH(QString, solution);
    StoryWindow w(exercise);
    w.flow.start();
    w.flow.gapFocused(gap);
    w.flow.chooseSubject(1);
    w.view.log.clear();
    w.flow.showSolution();
    QCOMPARE(w.view.messages.back().text, QStringLiteral("The correct solution is: ") + solution);
    QCOMPARE(w.view.messages.back().icon, MessageIcon::Exclamation);
    QCOMPARE(w.view.messages.back().title, titleOf(exercise));
    QCOMPARE(w.view.log,
             (QStringList{QStringLiteral("message"), QStringLiteral("focus %1").arg(gap)}));
    QVERIFY(!w.view.locked(gap));
    QCOMPARE(w.flow.solved(), 0);
    w.answer(gap, solution);
    QVERIFY(w.view.locked(gap));
    QCOMPARE(w.view.beeps, 0);
}

void GapFillTest::startWritesTheSubjectTexts_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("written");
    QTest::addRow("3, Kati és Péter, fixed box 0") << 3 << 0 << 0 << "Kati és Péter"
                                                   << "Kati és Péter";
    QTest::addRow("3, Kati és Péter, fixed box 11") << 3 << 0 << 11 << ",  de Péter inkább"
                                                    << ", de Péter inkább";
    QTest::addRow("3, Kati és én, fixed box 0") << 3 << 1 << 0 << "Kati és Péter"
                                                << "Kati és én";
    QTest::addRow("3, Kati és te, fixed box 11") << 3 << 2 << 11 << ",  de Péter inkább"
                                                 << ", de te inkább";
    QTest::addRow("4, Nagy János, fixed box 0") << 4 << 0 << 0 << "Nagy János\r\n"
                                                << "Nagy János";
    QTest::addRow("4, én, fixed box 0") << 4 << 1 << 0 << "Nagy János\r\n"
                                        << "(Én)";
    QTest::addRow("4, én, fixed box 6")
        << 4 << 1 << 6 << "kezdődik a gyárban. Ő mindennap fél hatkor\r\n"
        << "kezdődik a gyárban. Én mindennap fél hatkor";
    QTest::addRow("4, te, fixed box 0") << 4 << 2 << 0 << "Nagy János\r\n"
                                        << "(Te)";
    QTest::addRow("4, te, fixed box 6")
        << 4 << 2 << 6 << "kezdődik a gyárban. Ő mindennap fél hatkor\r\n"
        << "kezdődik a gyárban. Te mindennap fél hatkor";
}

// The boxes that name the subject keep their design text until Start writes
// the chosen subject's text.
void GapFillTest::startWritesTheSubjectTexts()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    QFETCH(int, box);
    QFETCH(QString, design);
    QFETCH(QString, written);
    StoryWindow w(exercise);
    QCOMPARE(w.view.fixedTexts[box], design);
    w.flow.chooseSubject(subject);
    QCOMPARE(w.view.fixedTexts[box], design);
    w.flow.start();
    QCOMPARE(w.view.fixedTexts[box], written);
}

QTEST_GUILESS_MAIN(GapFillTest)
#include "tst_gapfill.moc"
