// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "flowrecorder.h"
#include "shared/texts.h"

#include <QTest>

using namespace rivek;
using Phase = GapFill::Phase;

namespace {

QString titleOf(int exercise)
{
    return QStringLiteral("  Rivek!   ---   8. lecke: %1.").arg(exercise);
}

// The colour table's colours, as the design gives them.
BgrColour openColour(GapKind kind)
{
    return kind == GapKind::Place ? 0xBBCCDD : kind == GapKind::Verb ? 0xBBC0FF : 0xC0EEFF;
}
BgrColour solvedColour(GapKind kind)
{
    return kind == GapKind::Place ? 0x7799CC : kind == GapKind::Verb ? 0x0000FF : 0x10BBFF;
}

// Chooses the subject, presses Start and answers every expected form in the
// gap that has the focus, as a learner going through the story would.
void solveAll(StoryRun &run, int subject)
{
    run.flow.chooseSubject(subject);
    run.flow.start();
    for (int n = 0; n < run.gapCount(); ++n)
        run.flow.next(run.form(run.flow.gap(), subject));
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
    void loadPreparesTheRun_data();
    void loadPreparesTheRun();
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

void GapFillTest::loadPreparesTheRun_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstGap");
    QTest::addColumn<QList<int>>("strip");
    QTest::addRow("exercise 3") << 3 << 36 << 0 << QList<int>{0};
    QTest::addRow("exercise 4") << 4 << 25 << 1 << QList<int>{};
}

// The load gives the title and every gap open with its text at load, the
// design's fixed texts and the third person; the first showing focuses the
// first gap of the tab order. Nothing is offered before Start.
void GapFillTest::loadPreparesTheRun()
{
    QFETCH(int, exercise);
    QFETCH(int, count);
    QFETCH(int, firstGap);
    QFETCH(QList<int>, strip);
    StoryRun run(exercise);
    QCOMPARE(run.flow.title(), titleOf(exercise));
    QCOMPARE(gapColours[4].toString(), QStringLiteral("&Hbbc0ff"));
    QCOMPARE(run.gapCount(), count);
    QCOMPARE(run.flow.phase(), Phase::Ready);
    QVERIFY(!run.flow.offersAnswers());
    QCOMPARE(run.flow.subject(), 0);
    QCOMPARE(run.flow.solved(), 0);
    QCOMPARE(run.flow.gap(), firstGap);
    QCOMPARE(run.flow.target(), run.form(firstGap, 0));
    QCOMPARE(run.record.events, QStringList{QStringLiteral("focus %1").arg(firstGap)});
    QCOMPARE(run.record.stripMoves, strip);
    for (int i = 0; i < count; ++i) {
        const GapEntry &entry = run.data().gaps[std::size_t(i)];
        QCOMPARE(run.flow.text(i), entry.atLoad.toString());
        QCOMPARE(run.flow.kind(i), entry.kind);
        QVERIFY(!run.flow.isSolved(i));
        QCOMPARE(run.flow.look(i).background, openColour(entry.kind));
    }
    for (const FixedEntry &entry : run.data().fixed)
        QCOMPARE(run.flow.fixedText(entry.box), entry.text.toString());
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

// Each right form locks its gap, white on the solved colour of its kind,
// and moves on to the next gap; the last one ends the run and the focus
// stays.
void GapFillTest::wholeRunSolvesEveryGap()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    StoryRun run(exercise);
    run.flow.chooseSubject(subject);
    run.flow.start();
    QCOMPARE(run.flow.phase(), Phase::Running);
    QVERIFY(run.flow.offersAnswers());

    const int count = run.gapCount();
    for (int i = 0; i < count; ++i) {
        QCOMPARE(run.flow.gap(), i);
        QCOMPARE(run.flow.target(), run.form(i, subject));
        run.record.take();
        run.flow.next(run.form(i, subject));
        const QString then =
            i + 1 < count ? QStringLiteral("focus %1").arg(i + 1) : QStringLiteral("accomplished");
        QCOMPARE(run.record.events, (QStringList{QStringLiteral("solved %1").arg(i), then}));
        const GapLook look = run.flow.look(i);
        QVERIFY(look.locked);
        QCOMPARE(look.text, brightWhite);
        QCOMPARE(look.background, solvedColour(run.flow.kind(i)));
        QCOMPARE(run.flow.solved(), i + 1);
    }
    QCOMPARE(run.flow.phase(), Phase::Accomplished);
    QVERIFY(!run.flow.offersAnswers());
    QCOMPARE(run.flow.gap(), count - 1);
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
    StoryRun run(exercise);
    if (exercise == 4) {
        QCOMPARE(run.flow.text(7), QStringLiteral("kel   fel"));
        QCOMPARE(run.flow.text(14), QStringLiteral("nem ül     le"));
        QCOMPARE(run.flow.text(23), QStringLiteral("lép    be"));
    }
    solveAll(run, 1);
    QCOMPARE(run.flow.phase(), Phase::Accomplished);

    run.record.take();
    run.flow.start();
    QCOMPARE(run.record.events, (QStringList{"reopened", "focus 0"}));
    QCOMPARE(run.flow.solved(), 0);
    QCOMPARE(run.flow.gap(), 0);
    QCOMPARE(run.flow.phase(), Phase::RunningAgain);
    QVERIFY(run.flow.offersAnswers());
    for (int i = 0; i < run.gapCount(); ++i) {
        const GapEntry &entry = run.data().gaps[std::size_t(i)];
        const GapLook look = run.flow.look(i);
        QCOMPARE(run.flow.text(i), entry.base.toString());
        QVERIFY(!run.flow.isSolved(i) && !look.locked);
        QCOMPARE(look.text, black);
        QCOMPARE(look.background, openColour(entry.kind));
        QCOMPARE(look.fontSize, 12.0);
    }
    if (exercise == 4) {
        QCOMPARE(run.flow.text(7), QStringLiteral("kel    fel"));
        QCOMPARE(run.flow.text(14), QStringLiteral("nem ül    le"));
        QCOMPARE(run.flow.text(23), QStringLiteral("lép   be"));
    }

    // A Restart in the middle of the second run resets solved and refused gaps alike.
    run.answer(0, run.form(0, 1));
    run.answer(1, QStringLiteral("valami"));
    QCOMPARE(run.flow.text(1), QStringLiteral("valami"));
    run.flow.start();
    QCOMPARE(run.flow.text(1), run.data().gaps[1].base.toString());
    QVERIFY(!run.flow.isSolved(0));
    QCOMPARE(run.flow.solved(), 0);

    run.record.take();
    solveAll(run, 2);
    QCOMPARE(run.flow.solved(), run.gapCount());
    QCOMPARE(run.record.events.count(QStringLiteral("accomplished")), 1);
    QCOMPARE(run.record.events.last(), QStringLiteral("accomplished"));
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
    StoryRun run(exercise);
    run.flow.start();
    const int last = run.gapCount() - 1;
    for (int i = 1; i < last; ++i)
        run.answer(i, run.form(i, 0));
    run.record.take();
    run.answer(last, run.form(last, 0));
    QCOMPARE(run.record.events, (QStringList{QStringLiteral("solved %1").arg(last), "focus 0"}));
    QCOMPARE(run.flow.solved(), last);
    QCOMPARE(run.flow.gap(), 0);
    run.answer(0, run.form(0, 0));
    QCOMPARE(run.record.events.last(), QStringLiteral("accomplished"));
}

// Next on a gap already solved changes and counts nothing and goes on to the
// next open gap, skipping the solved ones.
void GapFillTest::nextOnASolvedGapIsNotCountedAgain()
{
    StoryRun run(3);
    run.flow.start();
    run.answer(0, QStringLiteral("Kilenckor"));
    run.answer(1, QStringLiteral("kilép"));
    const GapLook before = run.flow.look(0);
    run.record.take();
    run.answer(0, QStringLiteral("Kilenckor"));
    QCOMPARE(run.record.events, QStringList{"focus 2"});
    QCOMPARE(run.flow.solved(), 2);
    QCOMPARE(run.flow.look(0), before);
    QVERIFY(run.flow.isSolved(0));
}

// Start before completion only gives gap 0 the focus, solved or not; the
// first Start does not rewrite the gaps either.
void GapFillTest::startAgainBeforeCompletionResetsNothing()
{
    StoryRun run(4);
    run.flow.start();
    QCOMPARE(run.flow.text(7), QStringLiteral("kel   fel"));
    run.answer(0, QStringLiteral("mérnök"));
    run.answer(1, QStringLiteral("valami"));
    run.record.take();
    run.flow.start();
    QCOMPARE(run.record.events, QStringList{"focus 0"});
    QVERIFY(run.flow.isSolved(0));
    QCOMPARE(run.flow.text(1), QStringLiteral("valami"));
    QCOMPARE(run.flow.text(7), QStringLiteral("kel   fel"));
    QCOMPARE(run.flow.solved(), 1);
    QCOMPARE(run.flow.phase(), Phase::Running);
}

// A new subject leaves solved gaps and the subject texts alone; the checks
// that follow use its forms.
void GapFillTest::subjectChangeActsOnLaterChecksOnly()
{
    StoryRun run(3);
    run.flow.start();
    run.answer(0, QStringLiteral("Kilenckor"));
    run.answer(1, QStringLiteral("kilép"));
    run.record.take();
    run.flow.chooseSubject(1);
    QCOMPARE(run.record.take(), QStringList{"subject 1"});
    QCOMPARE(run.flow.subject(), 1);
    QVERIFY(run.flow.isSolved(0) && run.flow.isSolved(1));
    QCOMPARE(run.flow.solved(), 2);
    QCOMPARE(run.flow.fixedText(0), QStringLiteral("Kati és Péter"));
    run.answer(3, QStringLiteral("beülnek"));
    QCOMPARE(run.record.take(), (QStringList{"rejected 3", "focus 3"}));
    run.answer(3, QStringLiteral("beülünk"));
    QVERIFY(run.flow.isSolved(3));
    QCOMPARE(run.flow.solved(), 3);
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
    StoryRun run(exercise);
    run.flow.start();
    run.flow.gapFocused(gap);
    run.flow.chooseSubject(1);
    run.record.take();
    run.flow.showSolution();
    QCOMPARE(run.record.take(), (QStringList{QStringLiteral("solution ") + solution,
                                             QStringLiteral("focus %1").arg(gap)}));
    QVERIFY(!run.flow.isSolved(gap));
    QCOMPARE(run.flow.solved(), 0);
    run.answer(gap, solution);
    QVERIFY(run.flow.isSolved(gap));
    QVERIFY(!run.record.events.contains(QStringLiteral("rejected %1").arg(gap)));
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
// the chosen subject's text, and the window is told to redraw.
void GapFillTest::startWritesTheSubjectTexts()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    QFETCH(int, box);
    QFETCH(QString, design);
    QFETCH(QString, written);
    StoryRun run(exercise);
    QCOMPARE(run.flow.fixedText(box), design);
    run.flow.chooseSubject(subject);
    QCOMPARE(run.flow.fixedText(box), design);
    QCOMPARE(run.record.changes, 0);
    run.flow.start();
    QCOMPARE(run.flow.fixedText(box), written);
    QCOMPARE(run.record.changes, 1);
}

QTEST_GUILESS_MAIN(GapFillTest)
#include "tst_gapfill.moc"
