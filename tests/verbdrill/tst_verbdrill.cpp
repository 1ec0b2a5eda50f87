// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "drillrecorder.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "verbdrill/drill.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace rivek;

namespace {

const QString crlfText = QStringLiteral("\r\n");

constexpr DrillExercise one = DrillExercise::VerbForms;
constexpr DrillExercise twoA = DrillExercise::Questions;

// The answer of each basic item, written out again for the test.
const QStringList basicAnswers = {"bemegyek",   "felmegyek",  "kimegyek",     "lemegyek",
                                  "elmegyek",   "hazamegyek", "visszamegyek", "átmegyek",
                                  "belépsz",    "fellépsz",   "lelépsz",      "ellépsz",
                                  "odalépsz",   "kilépsz",    "felszállunk",  "beszállunk",
                                  "kiszállunk", "leszállunk", "átszállunk"};

QString basicAnswerOf(const Drill &d)
{
    return basicAnswers[d.state().item.index];
}

// The state less what a step is allowed to change.
DrillState without(DrillState state, bool answer, bool focus)
{
    if (answer)
        state.answer.clear();
    if (focus)
        state.focus = DrillFocus::Keep;
    return state;
}

} // namespace

class VerbDrillTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadPreparesTheExercise_data();
    void loadPreparesTheExercise();
    void basicRunPresentsEachItemOnce();
    void basicItemsShowHintAndPerson_data();
    void basicItemsShowHintAndPerson();
    void restartRefillsTheAnswers();
    void wrongAnswerOnlyTellsTheLearner_data();
    void wrongAnswerOnlyTellsTheLearner();
    void solutionChangesNothing();
    void startKeepsWhatWasTyped_data();
    void startKeepsWhatWasTyped();
    void whatTheLearnerWritesIsOnlyShown();
    void switchesResetTheWindow();
};

void VerbDrillTest::loadPreparesTheExercise_data()
{
    QTest::addColumn<DrillExercise>("exercise");
    QTest::addColumn<DrillEntry>("entry");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");
    const QString heading1 = QStringLiteral("1. Put in the right verb forms.");
    const QString caption1 = QStringLiteral("  Rivek!   ---   8. lecke: 1.");
    const QString caption2a = QStringLiteral("  Rivek!   ---   8. lecke: 2a.");
    QTest::addRow("1 from the main menu")
        << one << DrillEntry::FromMainMenu << heading1 << caption1;
    QTest::addRow("1 from another exercise")
        << one << DrillEntry::FromOtherExercise << heading1 << caption1;
    QTest::addRow("2a from the main menu")
        << twoA << DrillEntry::FromMainMenu
        << QStringLiteral("2a. Answer the question according to the sign.") << caption2a;
    QTest::addRow("2a from another exercise")
        << twoA << DrillEntry::FromOtherExercise << QStringLiteral("2a. Answer the questions.")
        << caption2a;
}

// The new window's heading follows the exercise and the way in, its title
// the exercise; the exercise's own button is off, Start stands ready with
// the focus, Next and Solution are off, Plus is offered and nothing is drawn.
void VerbDrillTest::loadPreparesTheExercise()
{
    QFETCH(DrillExercise, exercise);
    QFETCH(DrillEntry, entry);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    Drill d(exercise, {}, entry);
    const DrillState &s = d.state();
    QCOMPARE(s.instruction(), heading);
    QCOMPARE(s.title, caption);
    QCOMPARE(s.goToEnabled(one), exercise != one);
    QCOMPARE(s.goToEnabled(twoA), exercise != twoA);
    QCOMPARE(s.startCaption(), QStringLiteral("&Start"));
    QVERIFY(s.startEnabled());
    QCOMPARE(s.focus, DrillFocus::Start);
    QVERIFY(!s.nextEnabled() && s.enterAnswers);
    QVERIFY(!s.solutionEnabled());
    QVERIFY(s.plusShown() && s.plusEnabled());
    QVERIFY(!s.pictureShown && !s.drawCountShown());
    QCOMPARE(s.plusRun, false);
    QVERIFY(d.record.events.isEmpty());
}

// A basic run presents the 19 items once each, writes each accepted sentence
// to the transcript, and ends with the accomplished message, under which the
// run still shows without Next.
void VerbDrillTest::basicRunPresentsEachItemOnce()
{
    Drill d(one);
    d.flow.start();
    const DrillState &s = d.state();
    QCOMPARE(d.record.events, QStringList{"presented"});
    QCOMPARE(s.focus, DrillFocus::Answer);
    QVERIFY(!s.startEnabled());
    QVERIFY(s.enterAnswers && s.nextEnabled());
    QVERIFY(s.plusShown() && !s.plusEnabled());
    QVERIFY(s.pictureShown && s.pictureFramed);

    QSet<int> seen;
    for (int n = 1; n <= 19; ++n) {
        const int item = s.item.index;
        QVERIFY2(!seen.contains(item), "an item came twice");
        seen.insert(item);
        QCOMPARE(s.presented, n);
        QCOMPARE(s.beforeGap, basicset::heads[item].toString());
        QCOMPARE(s.afterGap, u' ' + basicset::tails[item].toString());
        d.record.events.clear();
        d.flow.next(basicAnswers[item]);
        const QStringList expected =
            n < 19 ? QStringList{"accepted", "presented"} : QStringList{"accepted", "accomplished"};
        QCOMPARE(d.record.events, expected);
        QCOMPARE(d.record.lines.last(), basicset::heads[item].toString() + u' ' +
                                            basicAnswers[item] + u' ' +
                                            basicset::tails[item].toString() + crlfText);
    }
    QCOMPARE(seen.size(), 19);
    QVERIFY(d.record.lines.contains(" bemegyek a szobába\r\n"));
    QVERIFY(d.record.lines.contains("(este) hazamegyek \r\n"));
    QVERIFY(d.record.lines.contains(" átszállunk a villamosról az autóbuszra\r\n"));
    QVERIFY(d.record.lines.contains("(ebéd után) visszamegyek az irodába\r\n"));
    QCOMPARE(d.record.told, QStringList{"accomplished"});

    // Under the message: the last sentence is in, the boxes are empty, and
    // only Next has gone.
    QCOMPARE(d.record.atAccomplished.size(), std::size_t(1));
    const DrillState &under = d.record.atAccomplished[0];
    QCOMPARE(under.phase, DrillPhase::Finishing);
    QVERIFY(!under.nextEnabled() && !under.enterAnswers);
    QVERIFY(!under.startEnabled() && under.solutionEnabled());
    QVERIFY(under.pictureShown);
    QCOMPARE(under.plus, PlusOffer::Waiting);
    QCOMPARE(under.transcript.count(crlfText), 19);
    QCOMPARE(under.beforeGap + under.answer + under.afterGap + under.hint, QString());
    QCOMPARE(under.focus, DrillFocus::Keep);

    QCOMPARE(s.startCaption(), QStringLiteral("&Restart"));
    QVERIFY(s.startEnabled());
    QVERIFY(!s.nextEnabled() && !s.enterAnswers);
    QVERIFY(!s.solutionEnabled());
    QVERIFY(!s.pictureShown);
    QVERIFY(s.plusEnabled());
    QCOMPARE(s.focus, DrillFocus::Start);
    QCOMPARE(s.presented, 0);
    QVERIFY(s.answered.none());
    QCOMPARE(s.transcript.count(crlfText), 19);
}

void VerbDrillTest::basicItemsShowHintAndPerson_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<DrillPicture>("picture");
    QTest::addRow("0, megy, first singular") << 0 << "...megy..." << DrillPicture::FirstSingular;
    QTest::addRow("7, megy") << 7 << "...megy..." << DrillPicture::FirstSingular;
    QTest::addRow("8, lép, second singular") << 8 << "...lép..." << DrillPicture::SecondSingular;
    QTest::addRow("13, lép") << 13 << "...lép..." << DrillPicture::SecondSingular;
    QTest::addRow("14, száll, first plural") << 14 << "...száll..." << DrillPicture::FirstPlural;
    QTest::addRow("18, száll") << 18 << "...száll..." << DrillPicture::FirstPlural;
}

void VerbDrillTest::basicItemsShowHintAndPerson()
{
    QFETCH(int, item);
    QFETCH(QString, hint);
    QFETCH(DrillPicture, picture);
    Drill d(one, {pick(item, 0, 18)});
    d.flow.start();
    QCOMPARE(d.state().item.index, item);
    QCOMPARE(d.state().hint, hint);
    QCOMPARE(d.state().item.picture, picture);
    QCOMPARE(d.record.pictures, std::vector<DrillPicture>{picture});
}

// Restart clears the transcript and sees all 19 items again.
void VerbDrillTest::restartRefillsTheAnswers()
{
    Drill d(one);
    d.flow.start();
    for (int n = 0; n < 19; ++n)
        d.flow.next(basicAnswerOf(d));
    QCOMPARE(d.state().startCaption(), QStringLiteral("&Restart"));
    d.flow.start();
    QCOMPARE(d.state().transcript, QString());
    QCOMPARE(d.state().presented, 1);
    QVERIFY(d.state().answered.none());
    // The restarted run keeps its caption.
    QCOMPARE(d.state().startCaption(), QStringLiteral("&Restart"));
    d.flow.next(basicAnswerOf(d));
    QCOMPARE(d.state().presented, 2);
    QCOMPARE(d.state().transcript.count(crlfText), 1);
}

void VerbDrillTest::wrongAnswerOnlyTellsTheLearner_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::addRow("capital first letter") << "Bemegyek"
                                          << "Bemegyek";
    QTest::addRow("prefix apart") << "be  megyek"
                                  << "be megyek";
    QTest::addRow("empty") << ""
                           << "";
    QTest::addRow("control characters") << "be\tmegyek\x01"
                                        << "be\tmegyek\x01";
    QTest::addRow("line break") << "bemegyek\r\n"
                                << "bemegyek\r\n";
    QTest::addRow("outside the basic plane")
        << QStringLiteral("bemegyek😀") << QStringLiteral("bemegyek😀");
    QTest::addRow("combining mark")
        << QStringLiteral("bemegyek\u0301") << QStringLiteral("bemegyek\u0301");
    QTest::addRow("a megabyte of text") << QString(1 << 20, u'x') << QString(1 << 20, u'x');
    QTest::addRow("a megabyte of blanks") << QString(1 << 20, u' ') << QStringLiteral(" ");
}

// A wrong answer is told and changes nothing else; the answer box keeps
// the typed text as the squeeze left it, and the focus stays where it is.
void VerbDrillTest::wrongAnswerOnlyTellsTheLearner()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    Drill d(one, {pick(0, 0, 18)});
    d.flow.start();
    const DrillState before = d.state();
    d.record.events.clear();
    d.flow.next(typed);
    QCOMPARE(d.record.events, QStringList{"rejected"});
    QCOMPARE(d.state().answer, left);
    QCOMPARE(d.state().item.index, 0);
    QCOMPARE(d.state().presented, 1);
    QCOMPARE(d.state().focus, DrillFocus::Keep);
    QVERIFY(d.record.lines.isEmpty());
    QCOMPARE(without(d.state(), true, true), without(before, true, true));
}

// Solution tells the answer, sends the focus back to the answer box and
// leaves the item to be answered.
void VerbDrillTest::solutionChangesNothing()
{
    Drill d(one, {pick(18, 0, 18)});
    d.flow.start();
    d.flow.edit(DrillBox::Answer, QStringLiteral("átsz"));
    const DrillState before = d.state();
    QSignalSpy changed(&d.flow, &VerbDrill::changed);
    d.flow.showSolution();
    QCOMPARE(d.record.told, QStringList{"solution"});
    QCOMPARE(d.record.solutions, QStringList{"átszállunk"});
    QCOMPARE(d.state().focus, DrillFocus::Answer);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(without(d.state(), false, true), without(before, false, true));
    d.flow.next(QStringLiteral("átszállunk"));
    QCOMPARE(d.record.told, QStringList{"solution"});
    QCOMPARE(d.state().presented, 2);
}

void VerbDrillTest::startKeepsWhatWasTyped_data()
{
    QTest::addColumn<DrillExercise>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("left");
    QTest::addRow("basic") << one << false << "bemegy";
    QTest::addRow("Plus empties the box") << one << true << "";
    QTest::addRow("2a") << twoA << false << "bemegy";
}

// What was typed before Start stays in the answer box; a Plus item begins
// with an empty box.
void VerbDrillTest::startKeepsWhatWasTyped()
{
    QFETCH(DrillExercise, exercise);
    QFETCH(bool, plus);
    QFETCH(QString, left);
    Drill d(exercise);
    if (plus)
        d.flow.switchToPlus();
    d.flow.edit(DrillBox::Answer, QStringLiteral("bemegy"));
    d.flow.start();
    QCOMPARE(d.state().answer, left);
}

// What the learner writes in a box is only kept, to be drawn as it is: no
// event, no redraw, no judging. Transcript lines follow what was typed there.
void VerbDrillTest::whatTheLearnerWritesIsOnlyShown()
{
    Drill d(one, {pick(0, 0, 18)});
    d.flow.start();
    QSignalSpy changed(&d.flow, &VerbDrill::changed);
    d.record.events.clear();
    d.flow.edit(DrillBox::BeforeGap, QStringLiteral("(reggel)"));
    d.flow.edit(DrillBox::Transcript, QStringLiteral("jegyzet\r\n"));
    d.flow.edit(DrillBox::Answer, QStringLiteral("bemegyek"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(d.record.events.isEmpty());
    QCOMPARE(d.state().beforeGap, QStringLiteral("(reggel)"));
    QCOMPARE(d.state().presented, 1);

    // The sentence goes in from the tables, not from the boxes.
    d.flow.next(d.state().answer);
    QCOMPARE(d.state().transcript, QStringLiteral("jegyzet\r\n bemegyek a szobába\r\n"));
    QCOMPARE(d.state().beforeGap, d.state().item.beforeGap);
}

// "&1", "&2a" and Plus reset the window; Next stays off until Start.
void VerbDrillTest::switchesResetTheWindow()
{
    Drill d(one);
    d.flow.start();
    d.flow.next(basicAnswerOf(d));
    QSignalSpy changed(&d.flow, &VerbDrill::changed);
    d.record.events.clear();
    d.flow.switchToQuestions();
    const DrillState &s = d.state();
    QCOMPARE(changed.count(), 1);
    QVERIFY(d.record.events.isEmpty());
    QCOMPARE(s.exercise, twoA);
    QCOMPARE(s.instruction(), QStringLiteral("2a. Answer the questions according to the sign."));
    QCOMPARE(s.transcript, QString());
    QVERIFY(s.pictureShown);
    QCOMPARE(s.item.picture, DrillPicture::None);
    QVERIFY(!s.goToEnabled(twoA) && s.goToEnabled(one));
    QVERIFY(!s.nextEnabled() && !s.solutionEnabled());
    QCOMPARE(s.startCaption(), QStringLiteral("&Start"));
    QCOMPARE(s.title, QStringLiteral("  Rivek!   ---   8. lecke: 1."));
    QCOMPARE(s.focus, DrillFocus::Keep);

    d.flow.switchToVerbForms();
    QCOMPARE(s.exercise, one);
    QCOMPARE(s.instruction(), QStringLiteral("1. Put in the right verb forms."));
    QVERIFY(!s.pictureShown);
    QVERIFY(s.answered.none());

    d.flow.switchToPlus();
    QCOMPARE(s.plusRun, true);
    QCOMPARE(s.presented, 0);
    QVERIFY(!s.plusShown());
    QVERIFY(s.startEnabled());
    QVERIFY(s.goToEnabled(one) && s.goToEnabled(twoA));
    QCOMPARE(s.instruction(), QStringLiteral("1. Put in the right verb forms."));
    QCOMPARE(changed.count(), 3);
}

QTEST_GUILESS_MAIN(VerbDrillTest)
#include "tst_verbdrill.moc"
