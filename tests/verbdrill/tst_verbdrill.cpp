// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "fakedrillview.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "verbdrill/drill.h"
#include "verbdrill/questionset.h"

#include <QSet>
#include <QTest>

using namespace rivek;
using Ctl = DrillControl;

namespace {

// Ends each transcript line the tests expect. Counting it in the transcript therefore counts the
// accepted answers.
const QString crlfText = QStringLiteral("\r\n");

// A loaded window for an exercise, as its openers leave it.
struct Drill
{
    // Any value of which other than 1 opens the questions. The draws are the scripted random
    // choices in the order they are used up: for a verb form the item, for a question first the
    // item and then the sign.
    explicit Drill(int which, std::vector<double> draws = {})
        : random(std::move(draws)),
          flow(view, random, which == 1 ? DrillExercise::VerbForms : DrillExercise::Questions)
    {
        // Loading here leaves every test at the point before Start, so a test has to call start()
        // itself before an item is there to answer.
        flow.load();
    }
    // Members are built in the order of declaration, and flow is built from view and random, so
    // both must stay declared above it.
    FakeDrillView view;
    ScriptedRandom random;
    VerbDrill flow;
};

// The answer of each basic item, written out again for the test.
const QStringList basicAnswers = {
    "bemegyek", "felmegyek", "kimegyek", "lemegyek", "elmegyek", "hazamegyek", "visszamegyek",
    "átmegyek", "belépsz", "fellépsz", "lelépsz", "ellépsz", "odalépsz", "kilépsz",
    "felszállunk", "beszállunk", "kiszállunk", "leszállunk", "átszállunk"};

} // namespace

// Each private slot is a test that Qt Test runs by itself. A slot ending in _data fills the rows
// for the test of the same name, which then runs once per row and reads its values with QFETCH.
// Tests build their own Drill, so none depends on the order in which they run.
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
    void wrongAnswerOnlyBeepsAndTells_data();
    void wrongAnswerOnlyBeepsAndTells();
    void blanksAroundAndInsideDoNotMatter();
    void solutionChangesNothing();
    void switchesResetTheWindow();
    void plusWaitsForTheEndOfABasicRun_data();
    void plusWaitsForTheEndOfABasicRun();
    void questionRunPresentsEachQuestionOnce();
    void questionAnswersFollowTheSign_data();
    void questionAnswersFollowTheSign();
    void questionSolutionFollowsTheSign();
};

void VerbDrillTest::loadPreparesTheExercise_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");
    // The control travels through the table as an int and is cast back to Ctl in the test.
    QTest::addColumn<int>("disabled");
    QTest::addRow("exercise 1") << 1 << "1. Put in the right verb forms."
                                << "  Rivek!   ---   8. lecke: 1." << int(Ctl::GoTo1);
    QTest::addRow("exercise 2a") << 2 << "2a. Answer the questions."
                                 << "  Rivek!   ---   8. lecke: 2a." << int(Ctl::GoTo2a);
}

// Load sets the heading, extends the title and disables the button of the
// exercise shown; Start, Next and Solution stand ready.
void VerbDrillTest::loadPreparesTheExercise()
{
    QFETCH(int, which);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    QFETCH(int, disabled);
    Drill d(which);
    QCOMPARE(d.view.text(Ctl::Instruction), heading);
    QCOMPARE(d.view.text(Ctl::Caption), caption);
    QCOMPARE(d.flow.title(), caption);
    QVERIFY(!d.view.isEnabled(Ctl(disabled)));
    // Next and Solution need an item on show, so they are off until start() presents one.
    QVERIFY(!d.view.isEnabled(Ctl::Next));
    QVERIFY(!d.view.isEnabled(Ctl::Solution));
    QCOMPARE(d.flow.isPlusRun(), false);
    // Pins the icon number that the question run below compares the picture with.
    QCOMPARE(pictureIcons[yesSign], 21);
}

// A basic run presents the 19 items once each, writes each accepted sentence
// to the transcript, and ends with one beep and the accomplished message.
void VerbDrillTest::basicRunPresentsEachItemOnce()
{
    // No draws are scripted, so the test assumes no order: it asks the flow for the current item
    // each time and looks the answer up by that index.
    Drill d(1);
    d.flow.start();
    QCOMPARE(d.view.focused, Ctl::Answer);
    QVERIFY(!d.view.isEnabled(Ctl::Start));
    QVERIFY(d.view.defaults[Ctl::Next]);
    QVERIFY(d.view.isVisible(Ctl::Plus) && !d.view.isEnabled(Ctl::Plus));
    QVERIFY(d.view.border);

    // No repeats in the loop plus a final size of 19 together prove that every item came exactly
    // once.
    QSet<int> seen;
    for (int n = 1; n <= 19; ++n) {
        // Must be read before next(), which moves on to another item when the answer is accepted.
        const int item = d.flow.item();
        QVERIFY2(!seen.contains(item), "an item came twice");
        seen.insert(item);
        // The count includes the item now on show, so it is already 1 after start().
        QCOMPARE(d.flow.presented(), n);
        QCOMPARE(d.view.text(Ctl::BeforeGap), basicset::heads[item].toString());
        QCOMPARE(d.view.text(Ctl::AfterGap), u' ' + basicset::tails[item].toString());
        d.view.type(basicAnswers[item]);
        d.flow.next();
        // Both blanks are written even when the head or the tail is empty, so such a line begins
        // or ends with a blank.
        QCOMPARE(d.view.appended.last(), basicset::heads[item].toString() + u' ' + basicAnswers[item]
                                             + u' ' + basicset::tails[item].toString() + crlfText);
    }
    QCOMPARE(seen.size(), 19);
    // These lines are spelled out whole because the loop builds its expectation from the basicset
    // tables and would follow a mistake in them. Item 0 has an empty head, hence the leading
    // blank; the hazamegyek line has an empty tail, hence the blank before the line break.
    QVERIFY(d.view.appended.contains(" bemegyek a szobába\r\n"));
    QVERIFY(d.view.appended.contains("(este) hazamegyek \r\n"));
    QVERIFY(d.view.appended.contains(" átszállunk a villamosról az autóbuszra\r\n"));
    QVERIFY(d.view.appended.contains("(ebéd után) visszamegyek az irodába\r\n"));

    // The one beep belongs to the end of the run: 19 accepted answers gave none. The log also
    // fixes the order, beep first and then the message.
    QCOMPARE(d.view.beeps, 1);
    QCOMPARE(d.view.log, (QStringList{"beep", "message"}));
    QCOMPARE(d.view.messages.back().icon, MessageIcon::Exclamation);
    QCOMPARE(d.view.messages.back().text, accomplishedText);
    QCOMPARE(d.view.messages.back().title, QStringLiteral("  Rivek!   ---   8. lecke: 1."));
    QCOMPARE(d.view.text(Ctl::Start), QStringLiteral("&Restart"));
    QVERIFY(d.view.isEnabled(Ctl::Start));
    QVERIFY(!d.view.isEnabled(Ctl::Next) && !d.view.defaults[Ctl::Next]);
    QVERIFY(!d.view.isEnabled(Ctl::Solution));
    QVERIFY(!d.view.isVisible(Ctl::Picture));
    QVERIFY(d.view.isEnabled(Ctl::Plus));
    QCOMPARE(d.view.focused, Ctl::Start);
    // The count falls back to 0 as soon as the run ends, not only at the restart.
    QCOMPARE(d.flow.presented(), 0);
    for (const QString &answer : d.flow.basicAnswers())
        QVERIFY(!answer.isEmpty());
    // The transcript outlives the end of the run, one line per item; it is start() that clears it.
    QCOMPARE(d.view.text(Ctl::Transcript).count(crlfText), 19);
}

// The rows take the first and last item of each verb group, 0 to 7, 8 to 13 and 14 to 18, so a
// group border that shifts by one is caught.
void VerbDrillTest::basicItemsShowHintAndPerson_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("icon");
    QTest::addRow("0, megy, first singular") << 0 << "...megy..." << 11;
    QTest::addRow("7, megy") << 7 << "...megy..." << 11;
    QTest::addRow("8, lép, second singular") << 8 << "...lép..." << 12;
    QTest::addRow("13, lép") << 13 << "...lép..." << 12;
    QTest::addRow("14, száll, first plural") << 14 << "...száll..." << 15;
    QTest::addRow("18, száll") << 18 << "...száll..." << 15;
}

void VerbDrillTest::basicItemsShowHintAndPerson()
{
    QFETCH(int, item);
    QFETCH(QString, hint);
    QFETCH(int, icon);
    // Scripts the first draw from the range 0 to 18, so the run opens with the item of this row.
    Drill d(1, {pick(item, 0, 18)});
    d.flow.start();
    QCOMPARE(d.flow.item(), item);
    QCOMPARE(d.view.text(Ctl::VerbHint), hint);
    QCOMPARE(d.view.picture, icon);
}

// Restart clears the transcript and sees all 19 items again.
void VerbDrillTest::restartRefillsTheAnswers()
{
    Drill d(1);
    d.flow.start();
    for (int n = 0; n < 19; ++n) {
        d.view.type(basicAnswers[d.flow.item()]);
        d.flow.next();
    }
    QCOMPARE(d.view.text(Ctl::Start), QStringLiteral("&Restart"));
    // The second start() on the same flow is the restart; the button differs only in its label.
    d.flow.start();
    QCOMPARE(d.view.text(Ctl::Transcript), QString());
    QCOMPARE(d.flow.presented(), 1);
    for (const QString &answer : d.flow.basicAnswers())
        QVERIFY(!answer.isEmpty());
    d.view.type(basicAnswers[d.flow.item()]);
    d.flow.next();
    QCOMPARE(d.flow.presented(), 2);
    // One line, not 20: the lines of the first run must not come back with the next accepted
    // answer.
    QCOMPARE(d.view.text(Ctl::Transcript).count(crlfText), 1);
}

void VerbDrillTest::wrongAnswerOnlyBeepsAndTells_data()
{
    QTest::addColumn<QString>("typed");
    // What the answer box holds afterwards. Runs of blanks shrink to one but are not removed, so
    // "be  megyek" becomes "be megyek" and is still wrong, and a box full of blanks keeps a single
    // one.
    QTest::addColumn<QString>("left");
    QTest::addRow("capital first letter") << "Bemegyek" << "Bemegyek";
    QTest::addRow("prefix apart") << "be  megyek" << "be megyek";
    QTest::addRow("empty") << "" << "";
    // Only blanks are squeezed. Tabs, control characters and line breaks stay in the text and make
    // the answer wrong, even after a correct word as in the next row.
    QTest::addRow("control characters") << "be\tmegyek\x01" << "be\tmegyek\x01";
    QTest::addRow("line break") << "bemegyek\r\n" << "bemegyek\r\n";
    QTest::addRow("outside the basic plane") << QStringLiteral("bemegyek😀") << QStringLiteral("bemegyek😀");
    QTest::addRow("combining mark") << QStringLiteral("bemegyek\u0301") << QStringLiteral("bemegyek\u0301");
    // 1 << 20 is 1,048,576 characters. The row checks that a huge input is compared and kept whole
    // like a short one.
    QTest::addRow("a megabyte of text") << QString(1 << 20, u'x') << QString(1 << 20, u'x');
    QTest::addRow("a megabyte of blanks") << QString(1 << 20, u' ') << QStringLiteral(" ");
}

// A wrong answer beeps, shows the message and changes nothing else; the
// typed text stays as the squeeze left it.
void VerbDrillTest::wrongAnswerOnlyBeepsAndTells()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    // Item 0 asks for bemegyek, the word that most rows distort.
    Drill d(1, {pick(0, 0, 18)});
    d.flow.start();
    auto before = d.view.texts;
    // The answer box is left out of both snapshots because typing and squeezing change it; it is
    // compared separately below. Every other text must be the same before and after.
    before.remove(Ctl::Answer);
    d.view.type(typed);
    d.flow.next();
    QCOMPARE(d.view.log, (QStringList{"beep", "message"}));
    QCOMPARE(d.view.messages.back().text, wrongAnswerText);
    QCOMPARE(d.view.messages.back().icon, MessageIcon::Exclamation);
    QCOMPARE(d.view.messages.back().title, d.flow.title());
    QCOMPARE(d.view.text(Ctl::Answer), left);
    QCOMPARE(d.flow.item(), 0);
    QCOMPARE(d.flow.presented(), 1);
    QVERIFY(d.view.appended.isEmpty());
    auto after = d.view.texts;
    after.remove(Ctl::Answer);
    QCOMPARE(after, before);
}

void VerbDrillTest::blanksAroundAndInsideDoNotMatter()
{
    // The first draw picks question 0, the second picks sign 1, which asks for the no answer.
    Drill d(2, {pick(0, 0, 30), pick(1, 0, 1)});
    d.flow.start();
    d.view.type(QStringLiteral(" nem  megyek   el "));
    d.flow.next();
    QCOMPARE(d.view.beeps, 0);
    // The transcript gets the squeezed text, not the typed one. value(0) yields an empty string if
    // nothing was appended, so a refused answer fails the comparison instead of reading past the
    // end of the list.
    QCOMPARE(d.view.appended.value(0), QStringLiteral("Nem, nem megyek el (az Operába).\r\n"));
}

// Solution shows the answer and leaves the item to be answered.
void VerbDrillTest::solutionChangesNothing()
{
    Drill d(1, {pick(18, 0, 18)});
    d.flow.start();
    // Puts the focus where a press of the button would leave it; otherwise the later check could
    // pass without showSolution() moving it back.
    d.view.focused = Ctl::Solution;
    d.flow.showSolution();
    QCOMPARE(d.view.messages.back().icon, MessageIcon::Information);
    QCOMPARE(d.view.messages.back().text, QStringLiteral("The correct solution is: átszállunk"));
    QCOMPARE(d.view.beeps, 0);
    QCOMPARE(d.view.focused, Ctl::Answer);
    QCOMPARE(d.flow.item(), 18);
    QCOMPARE(d.flow.presented(), 1);
    QVERIFY(d.view.appended.isEmpty());
    // Seeing the solution does not use the item up: the same answer is still accepted and the
    // count goes from 1 to 2.
    d.view.type(QStringLiteral("átszállunk"));
    d.flow.next();
    QCOMPARE(d.view.beeps, 0);
    QCOMPARE(d.flow.presented(), 2);
}

// "&1", "&2a" and Plus reset the window; Next stays off until Start.
void VerbDrillTest::switchesResetTheWindow()
{
    Drill d(1);
    d.flow.start();
    // One accepted answer fills the transcript first, so that finding it empty after the switch
    // proves something.
    d.view.type(basicAnswers[d.flow.item()]);
    d.flow.next();
    d.flow.switchToQuestions();
    QCOMPARE(d.flow.exercise(), DrillExercise::Questions);
    QCOMPARE(d.view.text(Ctl::Instruction), QStringLiteral("2a. Answer the questions according to the sign."));
    QCOMPARE(d.view.text(Ctl::Transcript), QString());
    QVERIFY(d.view.isVisible(Ctl::Picture));
    QCOMPARE(d.view.picture, 0);
    QVERIFY(!d.view.isEnabled(Ctl::GoTo2a) && d.view.isEnabled(Ctl::GoTo1));
    QVERIFY(!d.view.isEnabled(Ctl::Next) && !d.view.isEnabled(Ctl::Solution));
    QCOMPARE(d.view.text(Ctl::Start), QStringLiteral("&Start"));
    // The caption was set by load() and keeps naming the exercise the window was opened with,
    // although the questions are now shown.
    QCOMPARE(d.view.text(Ctl::Caption), QStringLiteral("  Rivek!   ---   8. lecke: 1."));

    d.flow.switchToVerbForms();
    QCOMPARE(d.flow.exercise(), DrillExercise::VerbForms);
    QCOMPARE(d.view.text(Ctl::Instruction), QStringLiteral("1. Put in the right verb forms."));
    QVERIFY(!d.view.isVisible(Ctl::Picture));
    for (const QString &answer : d.flow.basicAnswers())
        QVERIFY(!answer.isEmpty());

    d.flow.switchToPlus();
    QCOMPARE(d.flow.isPlusRun(), true);
    // Switching only prepares the run. Nothing is presented until Start, which is why Start must
    // be enabled.
    QCOMPARE(d.flow.presented(), 0);
    QVERIFY(!d.view.isVisible(Ctl::Plus) && !d.view.isVisible(Ctl::PlusHint));
    QVERIFY(d.view.isEnabled(Ctl::Start));
}

// However the learner came back to a basic run, Plus is shown but cannot be
// pressed until the run ends: pressing it would wipe the run.
void VerbDrillTest::plusWaitsForTheEndOfABasicRun_data()
{
    QTest::addColumn<bool>("afterARun");
    QTest::addRow("fresh window") << false;
    QTest::addRow("after an accomplished run") << true;
}

void VerbDrillTest::plusWaitsForTheEndOfABasicRun()
{
    QFETCH(bool, afterARun);
    Drill d(1);
    if (afterARun) {
        d.flow.start();
        for (int n = 0; n < basicset::itemCount; ++n) {
            d.view.type(basicAnswers[d.flow.item()]);
            d.flow.next();
        }
        // Makes sure this row really enters the switches with Plus enabled, the state that must
        // not carry over into the new basic run.
        QVERIFY(d.view.isVisible(Ctl::Plus) && d.view.isEnabled(Ctl::Plus));
    }
    // The flow is called directly, so the fresh window can go to the plus run and back although no
    // basic run has ended.
    d.flow.switchToPlus();
    d.flow.switchToVerbForms();
    d.flow.start();
    QVERIFY(!d.flow.isPlusRun());
    QVERIFY(d.view.isVisible(Ctl::Plus) && !d.view.isEnabled(Ctl::Plus));
}

// A 2a run asks each question once, with a sign drawn for each, and ends
// with the accomplished message; the first ending stands without a space.
void VerbDrillTest::questionRunPresentsEachQuestionOnce()
{
    Drill d(2);
    d.flow.start();
    QVERIFY(!d.view.border);
    QVERIFY(!d.view.isVisible(Ctl::Plus) && !d.view.isVisible(Ctl::PlusHint));
    QSet<int> seen;
    for (int n = 1; n <= 31; ++n) {
        const int item = d.flow.item();
        QVERIFY(item >= 0 && item <= 30);
        QVERIFY(!seen.contains(item));
        seen.insert(item);
        const questionset::Question &q = questionset::questions[item];
        QCOMPARE(d.view.text(Ctl::VerbHint), q.question.toString());
        // Only the first ending comes without a blank in front; from the second question on it has
        // one. The transcript line below has the blank in every case.
        QCOMPARE(d.view.text(Ctl::AfterGap), (n == 1 ? QString() : QStringLiteral(" ")) + q.ending.toString());
        // The sign is not scripted here, so it is read from the window. The next check rules out
        // any third text, so that not yes can be taken as no.
        const bool yes = d.view.text(Ctl::BeforeGap) == QStringLiteral("Igen,");
        QVERIFY(yes || d.view.text(Ctl::BeforeGap) == QStringLiteral("Nem,"));
        QCOMPARE(d.view.picture, yes ? 21 : 22);
        const QString answer = (yes ? q.yes : q.no).toString();
        d.view.type(answer);
        d.flow.next();
        // The learner types only the words in the gap; Igen or Nem is put in front by the flow.
        QCOMPARE(d.view.appended.last(), (yes ? QStringLiteral("Igen, ") : QStringLiteral("Nem, "))
                                             + answer + u' ' + q.ending.toString() + crlfText);
    }
    QCOMPARE(d.view.appended.size(), 31);
    QCOMPARE(d.view.beeps, 1);
    QCOMPARE(d.view.messages.back().text, accomplishedText);
    QCOMPARE(d.view.text(Ctl::Start), QStringLiteral("&Restart"));
    // Slots 0 to 30 hold the questions and must be filled after the run, while the extra slot 31
    // stays empty.
    for (int i = 0; i < 31; ++i)
        QVERIFY(!d.flow.questions()[i].isEmpty());
    QVERIFY(d.flow.questions()[31].isEmpty());
}

void VerbDrillTest::questionAnswersFollowTheSign_data()
{
    // 0 asks for the yes answer and 1 for the no answer, as in the second scripted draw.
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("yes: elmegyek") << 0 << "elmegyek" << true;
    QTest::addRow("yes: capital first letter") << 0 << "Elmegyek" << false;
    // Igen already stands before the gap, so typing it again makes the answer wrong.
    QTest::addRow("yes: Igen typed in front") << 0 << "Igen, elmegyek" << false;
    QTest::addRow("yes: the no answer") << 0 << "nem megyek el" << false;
    QTest::addRow("no: nem megyek el") << 1 << "nem megyek el" << true;
    QTest::addRow("no: leading blank") << 1 << " nem megyek el" << true;
    QTest::addRow("no: the yes answer") << 1 << "elmegyek" << false;
}

// Item 0 under each sign takes only the answer that sign asks for.
void VerbDrillTest::questionAnswersFollowTheSign()
{
    QFETCH(int, sign);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Drill d(2, {pick(0, 0, 30), pick(sign, 0, 1)});
    d.flow.start();
    // Confirms that the scripted draw took effect before the answer is judged by it.
    QCOMPARE(d.view.text(Ctl::BeforeGap),
             sign == 0 ? QStringLiteral("Igen,") : QStringLiteral("Nem,"));
    d.view.type(typed);
    d.flow.next();
    // An accepted answer gives no beep here because 30 questions are still left; the beep at the
    // end of a run would need the last one.
    QCOMPARE(d.view.beeps, accepted ? 0 : 1);
    if (accepted)
        QCOMPARE(d.view.appended.value(0), sign == 0 ? QStringLiteral("Igen, elmegyek (az Operába).\r\n")
                                                     : QStringLiteral("Nem, nem megyek el (az Operába).\r\n"));
    else
        QCOMPARE(d.view.messages.back().text, wrongAnswerText);
}

void VerbDrillTest::questionSolutionFollowsTheSign()
{
    // The sign is drawn when the question is presented, so each sign gets a window of its own.
    Drill no(2, {pick(0, 0, 30), pick(1, 0, 1)});
    no.flow.start();
    no.flow.showSolution();
    QCOMPARE(no.view.messages.back().text, QStringLiteral("The correct solution is: nem megyek el"));
    Drill yes(2, {pick(0, 0, 30), pick(0, 0, 1)});
    yes.flow.start();
    yes.flow.showSolution();
    QCOMPARE(yes.view.messages.back().text, QStringLiteral("The correct solution is: elmegyek"));
    QCOMPARE(yes.flow.presented(), 1);
}

// Runs without a GUI application, which works because the flow only talks to the fake view; a test
// that needs widgets cannot go here. The moc include that follows is needed because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(VerbDrillTest)
#include "tst_verbdrill.moc"
