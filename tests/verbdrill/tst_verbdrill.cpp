// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "drillrecorder.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "verbdrill/drill.h"

#include <QSet>
#include <QTest>

using namespace rivek;

namespace {

// Ends each transcript sentence, so counting it in the transcript gives the number of sentences.
const QString crlfText = QStringLiteral("\r\n");

constexpr DrillExercise one = DrillExercise::VerbForms;
constexpr DrillExercise twoA = DrillExercise::Questions;

// The answer of each basic item, written out again for the test.
const QStringList basicAnswers = {"bemegyek",   "felmegyek",  "kimegyek",     "lemegyek",
                                  "elmegyek",   "hazamegyek", "visszamegyek", "átmegyek",
                                  "belépsz",    "fellépsz",   "lelépsz",      "ellépsz",
                                  "odalépsz",   "kilépsz",    "felszállunk",  "beszállunk",
                                  "kiszállunk", "leszállunk", "átszállunk"};

// The right answer to the item now shown. It must be asked for again after each next(), and only
// in a basic run: the list ends at index 18, while Plus items go up to 71.
QString basicAnswerOf(const Drill &d)
{
    return basicAnswers[d.state().item.index];
}

} // namespace

// Follows the flow of the drill through what its recorder notes: the order of events, the texts on
// show and the messages told. After construction comes a complete basic run, then Restart, wrong
// answers, Solution, and switching between exercises. Event order is compared as whole lists, so
// an added, missing or moved signal fails a test even when the final state is right.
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
    void onlyPlusEmptiesTheAnswerAtStart_data();
    void onlyPlusEmptiesTheAnswerAtStart();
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
    // The way in changes the heading of 2a but not that of 1, where both rows expect the same
    // text.
    QTest::addRow("2a from another exercise")
        << twoA << DrillEntry::FromOtherExercise << QStringLiteral("2a. Answer the questions.")
        << caption2a;
}

// The new window's heading follows the exercise and the way in, its title
// the exercise; the exercise's own button is off, Start stands ready, Next
// and Solution are off, Plus is offered and nothing is drawn.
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
    // Two separate things: Enter is already set to answer while Next is still off.
    QVERIFY(!s.nextEnabled() && s.enterAnswers);
    QVERIFY(!s.solutionEnabled());
    QVERIFY(s.plusShown() && s.plusEnabled());
    QVERIFY(!s.pictureShown && !s.drawCountShown());
    QCOMPARE(s.plusRun, false);
    QVERIFY(d.record.events.isEmpty());
}

// A basic run presents the 19 items once each, writes each accepted sentence
// to the transcript and hands it on with the next item, and ends with the
// accomplished message, under which the run still shows without Next; then
// Restart is offered.
void VerbDrillTest::basicRunPresentsEachItemOnce()
{
    Drill d(one);
    d.flow.start();
    // References, not copies: they show the present state and texts after each later step.
    const DrillState &s = d.state();
    const DrillShown &shown = d.record.shown;
    // take() hands over the events noted so far and empties the list, so the next comparison sees
    // only what came after this one.
    QCOMPARE(d.record.take(), (QStringList{"presented", "started", "plus Waiting"}));
    // The first item has no sentence before it, so it comes with an empty line.
    QCOMPARE(d.record.acceptedLines, QStringList{QString()});
    QVERIFY(!s.startEnabled());
    QVERIFY(s.enterAnswers && s.nextEnabled());
    QVERIFY(s.plusShown() && !s.plusEnabled());
    QVERIFY(s.pictureShown && s.pictureFramed);

    QSet<int> seen;
    for (int n = 1; n <= 19; ++n) {
        // Copied as a number, because next() changes the item in the state behind s.
        const int item = s.item.index;
        QVERIFY2(!seen.contains(item), "an item came twice");
        seen.insert(item);
        QCOMPARE(s.presented, n);
        QCOMPARE(shown.beforeGap, basicset::heads[item].toString());
        // A basic run puts a blank before the tail from the first item on, unlike 2a, where the
        // first ending has none.
        QCOMPARE(shown.afterGap, u' ' + basicset::tails[item].toString());
        d.flow.next(basicAnswers[item]);
        // The boxes are emptied before the sentence is written, and the next item comes last.
        // After the 19th answer the ending takes its place: first the message, then Plus and
        // Restart are offered.
        const QStringList expected = n < 19 ? QStringList{"cleared", "line", "presented"}
                                            : QStringList{"cleared", "line", "accomplished",
                                                          "plus Offered", "restart offered"};
        QCOMPARE(d.record.take(), expected);
        const QString line = basicset::heads[item].toString() + u' ' + basicAnswers[item] + u' ' +
                             basicset::tails[item].toString() + crlfText;
        QCOMPARE(d.record.lines.last(), line);
        // The last sentence has no next item to go with.
        if (n < 19)
            QCOMPARE(d.record.acceptedLines.last(), line);
    }
    QCOMPARE(seen.size(), 19);
    // An empty head still leaves its blank at the start of the line, and an empty tail leaves one
    // at the end, as in the sentence with "(este)".
    QVERIFY(d.record.lines.contains(" bemegyek a szobába\r\n"));
    QVERIFY(d.record.lines.contains("(este) hazamegyek \r\n"));
    QVERIFY(d.record.lines.contains(" átszállunk a villamosról az autóbuszra\r\n"));
    QVERIFY(d.record.lines.contains("(ebéd után) visszamegyek az irodába\r\n"));
    QCOMPARE(d.record.told, QStringList{"accomplished"});

    // Under the message: the last sentence is in, the boxes are empty, and
    // only Next has gone.
    QCOMPARE(d.record.atAccomplished.size(), std::size_t(1));
    // A copy made while the message was up. By now s has moved on, so the state under the message
    // can be checked only from here.
    const DrillState &under = d.record.atAccomplished[0].state;
    const DrillShown &shownUnder = d.record.atAccomplished[0].shown;
    QCOMPARE(under.phase, DrillPhase::Finishing);
    QVERIFY(!under.nextEnabled() && !under.enterAnswers);
    QVERIFY(!under.startEnabled() && under.solutionEnabled());
    QVERIFY(under.pictureShown);
    QCOMPARE(under.plus, PlusOffer::Waiting);
    QCOMPARE(shownUnder.transcript.count(crlfText), 19);
    // Joined, so one comparison shows that all four texts are empty.
    QCOMPARE(shownUnder.beforeGap + shownUnder.answer + shownUnder.afterGap + shownUnder.hint,
             QString());

    QCOMPARE(s.startCaption(), QStringLiteral("&Restart"));
    QVERIFY(s.startEnabled());
    QVERIFY(!s.nextEnabled() && !s.enterAnswers);
    QVERIFY(!s.solutionEnabled());
    QVERIFY(!s.pictureShown);
    QVERIFY(s.plusEnabled());
    // The counters go back to zero as the run ends, not at the next Start, while the transcript
    // stays to be read.
    QCOMPARE(s.presented, 0);
    QVERIFY(s.answered.none());
    QCOMPARE(shown.transcript.count(crlfText), 19);
}

void VerbDrillTest::basicItemsShowHintAndPerson_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<DrillPicture>("picture");
    // The rows take both ends of each group of items: 0 to 7 use megy, 8 to 13 lép and 14 to 18
    // száll, with one person to a group.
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
    // One draw is enough, because a basic item has its verb and person fixed.
    Drill d(one, {pick(item, 0, 18)});
    d.flow.start();
    QCOMPARE(d.state().item.index, item);
    QCOMPARE(d.record.shown.hint, hint);
    QCOMPARE(d.state().item.picture, picture);
    // Comparing the whole list shows that the picture was set once and not changed on the way.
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
    // Throws away the events of the first run, so that the next take() begins with the restart.
    d.record.take();
    d.flow.start();
    QCOMPARE(d.record.take().first(), QStringLiteral("transcript cleared"));
    QCOMPARE(d.record.shown.transcript, QString());
    QCOMPARE(d.state().presented, 1);
    // An item is marked when it is answered, not when it is shown, so nothing is marked while the
    // first one is open.
    QVERIFY(d.state().answered.none());
    // The restarted run keeps its caption.
    QCOMPARE(d.state().startCaption(), QStringLiteral("&Restart"));
    d.flow.next(basicAnswerOf(d));
    QCOMPARE(d.state().presented, 2);
    QCOMPARE(d.record.shown.transcript.count(crlfText), 1);
}

void VerbDrillTest::wrongAnswerOnlyTellsTheLearner_data()
{
    QTest::addColumn<QString>("typed");
    // What the answer box must hold after the refusal.
    QTest::addColumn<QString>("left");
    QTest::addRow("capital first letter") << "Bemegyek"
                                          << "Bemegyek";
    // The two blanks shrink to one but are not removed, so the prefix still stands apart and the
    // answer is wrong.
    QTest::addRow("prefix apart") << "be  megyek"
                                  << "be megyek";
    QTest::addRow("empty") << ""
                           << "";
    // A tab is not treated as a blank: it stays, and so does the control character.
    QTest::addRow("control characters") << "be\tmegyek\x01"
                                        << "be\tmegyek\x01";
    // The right word with a line break after it is still refused, and the break is kept.
    QTest::addRow("line break") << "bemegyek\r\n"
                                << "bemegyek\r\n";
    QTest::addRow("outside the basic plane")
        << QStringLiteral("bemegyek😀") << QStringLiteral("bemegyek😀");
    QTest::addRow("combining mark")
        << QStringLiteral("bemegyek\u0301") << QStringLiteral("bemegyek\u0301");
    QTest::addRow("a megabyte of text") << QString(1 << 20, u'x') << QString(1 << 20, u'x');
    // 1,048,576 blanks shrink to a single one, not to nothing.
    QTest::addRow("a megabyte of blanks") << QString(1 << 20, u' ') << QStringLiteral(" ");
}

// A wrong answer is told, as one event and nothing more, so the window
// draws it once; the answer box keeps the typed text as the squeeze left
// it, and nothing else changes.
void VerbDrillTest::wrongAnswerOnlyTellsTheLearner()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    // Fixes item 0, whose answer is "bemegyek"; several rows are near misses of that word.
    Drill d(one, {pick(0, 0, 18)});
    d.flow.start();
    // A real copy, unlike the references in other tests, so there is something to compare with
    // after the answer.
    const DrillState before = d.state();
    d.record.take();
    // Made after start(), so it counts only the signals that next() sends.
    SignalCount sent(d.flow);
    d.flow.next(typed);
    QCOMPARE(d.record.take(), QStringList{"rejected"});
    QCOMPARE(sent.total(), 1);
    QCOMPARE(d.record.shown.answer, left);
    QCOMPARE(d.state().item.index, 0);
    QCOMPARE(d.state().presented, 1);
    QVERIFY(d.record.lines.isEmpty());
    // Compares the whole state, so a field changed by mistake is noticed without being named here.
    QCOMPARE(d.state(), before);
}

// Solution tells the answer, one event, and leaves the item to be answered.
void VerbDrillTest::solutionChangesNothing()
{
    // Item 18, "átszállunk".
    Drill d(one, {pick(18, 0, 18)});
    d.flow.start();
    const DrillState before = d.state();
    SignalCount sent(d.flow);
    d.flow.showSolution();
    QCOMPARE(d.record.told, QStringList{"solution"});
    QCOMPARE(d.record.solutions, QStringList{"átszállunk"});
    QCOMPARE(sent.total(), 1);
    QCOMPARE(d.state(), before);
    d.flow.next(QStringLiteral("átszállunk"));
    // Unchanged, so the answer was accepted without a word after its solution had been shown.
    QCOMPARE(d.record.told, QStringList{"solution"});
    QCOMPARE(d.state().presented, 2);
}

void VerbDrillTest::onlyPlusEmptiesTheAnswerAtStart_data()
{
    QTest::addColumn<DrillExercise>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QStringList>("said");
    QTest::addRow("basic") << one << false << QStringList{"presented", "started", "plus Waiting"};
    // No event about Plus here: switchToPlus() has already hidden it, so Start has nothing to
    // change.
    QTest::addRow("Plus") << one << true << QStringList{"cleared", "presented", "started"};
    QTest::addRow("2a") << twoA << false << QStringList{"presented", "started", "plus Hidden"};
}

// What was typed before Start stays in the answer box: the first item comes
// without clearing the sentence, except that a Plus item begins with an
// empty box. The item comes before Start is withdrawn.
void VerbDrillTest::onlyPlusEmptiesTheAnswerAtStart()
{
    QFETCH(DrillExercise, exercise);
    QFETCH(bool, plus);
    QFETCH(QStringList, said);
    Drill d(exercise);
    if (plus)
        d.flow.switchToPlus();
    // Drops the events of the switch, which would otherwise stand before those of Start.
    d.record.take();
    d.flow.start();
    QCOMPARE(d.record.take(), said);
}

// "&1", "&2a" and Plus reset the window; Next stays off until Start.
void VerbDrillTest::switchesResetTheWindow()
{
    Drill d(one);
    d.flow.start();
    // One answer first, so there is a transcript and an answered item for the switch to clear.
    d.flow.next(basicAnswerOf(d));
    d.record.take();
    const QStringList reset{"cleared", "transcript cleared", "switched"};
    d.flow.switchToQuestions();
    const DrillState &s = d.state();
    QCOMPARE(d.record.take(), reset);
    QCOMPARE(s.exercise, twoA);
    // A third wording: going over to 2a within the window gives neither of the two headings a new
    // window can have.
    QCOMPARE(s.instruction(), QStringLiteral("2a. Answer the questions according to the sign."));
    QCOMPARE(d.record.shown.transcript, QString());
    // In 2a the picture has its place before Start but shows nothing yet; in the verb forms it is
    // hidden until then.
    QVERIFY(s.pictureShown);
    QCOMPARE(s.item.picture, DrillPicture::None);
    QVERIFY(!s.goToEnabled(twoA) && s.goToEnabled(one));
    QVERIFY(!s.nextEnabled() && !s.solutionEnabled());
    QCOMPARE(s.startCaption(), QStringLiteral("&Start"));
    // The title stays that of the exercise the window was opened with, whatever is chosen later.
    QCOMPARE(s.title, QStringLiteral("  Rivek!   ---   8. lecke: 1."));

    d.flow.switchToVerbForms();
    QCOMPARE(d.record.take(), reset);
    QCOMPARE(s.exercise, one);
    QCOMPARE(s.instruction(), QStringLiteral("1. Put in the right verb forms."));
    QVERIFY(!s.pictureShown);
    QVERIFY(s.answered.none());

    d.flow.switchToPlus();
    // The same reset, and then Plus withdraws its own button.
    QCOMPARE(d.record.take(), reset + QStringList{"plus Hidden"});
    QCOMPARE(s.plusRun, true);
    QCOMPARE(s.presented, 0);
    QVERIFY(!s.plusShown());
    QVERIFY(s.startEnabled());
    // Plus belongs to neither button, so both work, and the one for exercise 1 leads back to the
    // basic run.
    QVERIFY(s.goToEnabled(one) && s.goToEnabled(twoA));
    QCOMPARE(s.instruction(), QStringLiteral("1. Put in the right verb forms."));
}

QTEST_GUILESS_MAIN(VerbDrillTest)
#include "tst_verbdrill.moc"
