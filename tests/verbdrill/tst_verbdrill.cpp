// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "fakedrillview.h"
#include "shared/globals.h"
#include "verbdrill/basicset.h"
#include "verbdrill/questionset.h"
#include "verbdrill/verbdrill.h"

#include <QSet>
#include <QTest>

using namespace rivek;
using Ctl = DrillCtl;

namespace {

const QString crlfText = QStringLiteral("\r\n");

// A loaded window for an exercise, as its openers leave it.
struct Drill
{
    explicit Drill(int which, std::vector<double> draws = {})
        : random(std::move(draws)),
          flow(view, random, which == 1 ? DrillExercise::VerbForms : DrillExercise::Questions)
    {
        crlf = crlfText;
        flow.load();
    }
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
    QTest::addColumn<int>("disabled");
    QTest::addRow("exercise 1") << 1 << "1. Put in the right verb forms."
                                << "  Rivek!   ---   8. lecke: 1." << int(Ctl::Command5);
    QTest::addRow("exercise 2a") << 2 << "2a. Answer the questions."
                                 << "  Rivek!   ---   8. lecke: 2a." << int(Ctl::Command6);
}

// Load sets the heading, extends the title and disables the button of the
// exercise shown; Start, Next and Solution stand ready.
void VerbDrillTest::loadPreparesTheExercise()
{
    QFETCH(int, which);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    QFETCH(int, disabled);
    title = QStringLiteral("stale title: 3.");
    Drill d(which);
    QCOMPARE(d.view.text(Ctl::Label2), heading);
    QCOMPARE(d.view.text(Ctl::Caption), caption);
    QCOMPARE(title, caption);
    QVERIFY(!d.view.isEnabled(Ctl(disabled)));
    QVERIFY(!d.view.isEnabled(Ctl::Command2));
    QVERIFY(!d.view.isEnabled(Ctl::Command8));
    QCOMPARE(d.flow.plus(), 0);
    QCOMPARE(iconids[8], 21);
}

// A basic run presents the 19 items once each, writes each accepted sentence
// to the transcript, and ends with one beep and the accomplished message.
void VerbDrillTest::basicRunPresentsEachItemOnce()
{
    Drill d(1);
    d.flow.start();
    QCOMPARE(d.view.focused, Ctl::Text1);
    QVERIFY(!d.view.isEnabled(Ctl::Command1));
    QVERIFY(d.view.defaults[Ctl::Command2]);
    QVERIFY(d.view.isVisible(Ctl::Plus) && !d.view.isEnabled(Ctl::Plus));
    QVERIFY(d.view.border);

    QSet<int> seen;
    for (int n = 1; n <= 19; ++n) {
        const int item = d.flow.item();
        QVERIFY2(!seen.contains(item), "an item came twice");
        seen.insert(item);
        QCOMPARE(d.flow.running(), n);
        QCOMPARE(d.view.text(Ctl::Text2), basicset::heads[item].toString());
        QCOMPARE(d.view.text(Ctl::Text3), u' ' + basicset::tails[item].toString());
        d.view.type(basicAnswers[item]);
        d.flow.next();
        QCOMPARE(d.view.appended.last(), basicset::heads[item].toString() + u' ' + basicAnswers[item]
                                             + u' ' + basicset::tails[item].toString() + crlfText);
    }
    QCOMPARE(seen.size(), 19);
    QVERIFY(d.view.appended.contains(" bemegyek a szobába\r\n"));
    QVERIFY(d.view.appended.contains("(este) hazamegyek \r\n"));
    QVERIFY(d.view.appended.contains(" átszállunk a villamosról az autóbuszra\r\n"));
    QVERIFY(d.view.appended.contains("(ebéd után) visszamegyek az irodába\r\n"));

    QCOMPARE(d.view.beeps, 1);
    QCOMPARE(d.view.log, (QStringList{"beep", "message"}));
    QCOMPARE(d.view.messages.back().icon, MessageIcon::Exclamation);
    QCOMPARE(d.view.messages.back().text, donetext);
    QCOMPARE(d.view.messages.back().title, QStringLiteral("  Rivek!   ---   8. lecke: 1."));
    QCOMPARE(d.view.text(Ctl::Command1), QStringLiteral("&Restart"));
    QVERIFY(d.view.isEnabled(Ctl::Command1));
    QVERIFY(!d.view.isEnabled(Ctl::Command2) && !d.view.defaults[Ctl::Command2]);
    QVERIFY(!d.view.isEnabled(Ctl::Command8));
    QVERIFY(!d.view.isVisible(Ctl::Image7));
    QVERIFY(d.view.isEnabled(Ctl::Plus));
    QCOMPARE(d.view.focused, Ctl::Command1);
    QCOMPARE(d.flow.running(), 0);
    for (const QString &answer : d.flow.answers())
        QVERIFY(!answer.isEmpty());
    QCOMPARE(d.view.text(Ctl::Text4).count(crlfText), 19);
}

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
    Drill d(1, {pick(item, 0, 18)});
    d.flow.start();
    QCOMPARE(d.flow.item(), item);
    QCOMPARE(d.view.text(Ctl::Label3), hint);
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
    QCOMPARE(d.view.text(Ctl::Command1), QStringLiteral("&Restart"));
    d.flow.start();
    QCOMPARE(d.view.text(Ctl::Text4), QString());
    QCOMPARE(d.flow.running(), 1);
    for (const QString &answer : d.flow.answers())
        QVERIFY(!answer.isEmpty());
    d.view.type(basicAnswers[d.flow.item()]);
    d.flow.next();
    QCOMPARE(d.flow.running(), 2);
    QCOMPARE(d.view.text(Ctl::Text4).count(crlfText), 1);
}

void VerbDrillTest::wrongAnswerOnlyBeepsAndTells_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::addRow("capital first letter") << "Bemegyek" << "Bemegyek";
    QTest::addRow("prefix apart") << "be  megyek" << "be megyek";
    QTest::addRow("empty") << "" << "";
    QTest::addRow("control characters") << "be\tmegyek\x01" << "be\tmegyek\x01";
    QTest::addRow("line break") << "bemegyek\r\n" << "bemegyek\r\n";
    QTest::addRow("outside the basic plane") << QStringLiteral("bemegyek😀") << QStringLiteral("bemegyek😀");
    QTest::addRow("combining mark") << QStringLiteral("bemegyek\u0301") << QStringLiteral("bemegyek\u0301");
    QTest::addRow("a megabyte of text") << QString(1 << 20, u'x') << QString(1 << 20, u'x');
    QTest::addRow("a megabyte of blanks") << QString(1 << 20, u' ') << QStringLiteral(" ");
}

// A wrong answer beeps, shows the message and changes nothing else; the
// typed text stays as the squeeze left it.
void VerbDrillTest::wrongAnswerOnlyBeepsAndTells()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    Drill d(1, {pick(0, 0, 18)});
    d.flow.start();
    auto before = d.view.texts;
    before.remove(Ctl::Text1);
    d.view.type(typed);
    d.flow.next();
    QCOMPARE(d.view.log, (QStringList{"beep", "message"}));
    QCOMPARE(d.view.messages.back().text, wrongtext);
    QCOMPARE(d.view.messages.back().icon, MessageIcon::Exclamation);
    QCOMPARE(d.view.messages.back().title, title);
    QCOMPARE(d.view.text(Ctl::Text1), left);
    QCOMPARE(d.flow.item(), 0);
    QCOMPARE(d.flow.running(), 1);
    QVERIFY(d.view.appended.isEmpty());
    auto after = d.view.texts;
    after.remove(Ctl::Text1);
    QCOMPARE(after, before);
}

void VerbDrillTest::blanksAroundAndInsideDoNotMatter()
{
    Drill d(2, {pick(0, 0, 30), pick(1, 0, 1)});
    d.flow.start();
    d.view.type(QStringLiteral(" nem  megyek   el "));
    d.flow.next();
    QCOMPARE(d.view.beeps, 0);
    QCOMPARE(d.view.appended.value(0), QStringLiteral("Nem, nem megyek el (az Operába).\r\n"));
}

// Solution shows the answer and leaves the item to be answered.
void VerbDrillTest::solutionChangesNothing()
{
    Drill d(1, {pick(18, 0, 18)});
    d.flow.start();
    d.view.focused = Ctl::Command8;
    d.flow.solution();
    QCOMPARE(d.view.messages.back().icon, MessageIcon::Information);
    QCOMPARE(d.view.messages.back().text, QStringLiteral("The correct solution is: átszállunk"));
    QCOMPARE(d.view.beeps, 0);
    QCOMPARE(d.view.focused, Ctl::Text1);
    QCOMPARE(d.flow.item(), 18);
    QCOMPARE(d.flow.running(), 1);
    QVERIFY(d.view.appended.isEmpty());
    d.view.type(QStringLiteral("átszállunk"));
    d.flow.next();
    QCOMPARE(d.view.beeps, 0);
    QCOMPARE(d.flow.running(), 2);
}

// "&1", "&2a" and Plus reset the window; Next stays off until Start.
void VerbDrillTest::switchesResetTheWindow()
{
    Drill d(1);
    d.flow.start();
    d.view.type(basicAnswers[d.flow.item()]);
    d.flow.next();
    d.flow.exercise2a();
    QCOMPARE(d.flow.exercise(), DrillExercise::Questions);
    QCOMPARE(d.view.text(Ctl::Label2), QStringLiteral("2a. Answer the questions according to the sign."));
    QCOMPARE(d.view.text(Ctl::Text4), QString());
    QVERIFY(d.view.isVisible(Ctl::Image7));
    QCOMPARE(d.view.picture, 0);
    QVERIFY(!d.view.isEnabled(Ctl::Command6) && d.view.isEnabled(Ctl::Command5));
    QVERIFY(!d.view.isEnabled(Ctl::Command2) && !d.view.isEnabled(Ctl::Command8));
    QCOMPARE(d.view.text(Ctl::Command1), QStringLiteral("&Start"));
    QCOMPARE(d.view.text(Ctl::Caption), QStringLiteral("  Rivek!   ---   8. lecke: 1."));

    d.flow.exercise1();
    QCOMPARE(d.flow.exercise(), DrillExercise::VerbForms);
    QCOMPARE(d.view.text(Ctl::Label2), QStringLiteral("1. Put in the right verb forms."));
    QVERIFY(!d.view.isVisible(Ctl::Image7));
    for (const QString &answer : d.flow.answers())
        QVERIFY(!answer.isEmpty());

    d.flow.plusClick();
    QCOMPARE(d.flow.plus(), 1);
    QCOMPARE(d.flow.running(), 0);
    QVERIFY(!d.view.isVisible(Ctl::Plus) && !d.view.isVisible(Ctl::Label1));
    QVERIFY(d.view.isEnabled(Ctl::Command1));
}

// A 2a run asks each question once, with a sign drawn for each, and ends
// with the accomplished message; the first ending stands without a space.
void VerbDrillTest::questionRunPresentsEachQuestionOnce()
{
    Drill d(2);
    d.flow.start();
    QVERIFY(!d.view.border);
    QVERIFY(!d.view.isVisible(Ctl::Plus) && !d.view.isVisible(Ctl::Label1));
    QSet<int> seen;
    for (int n = 1; n <= 31; ++n) {
        const int item = d.flow.item();
        QVERIFY(item >= 0 && item <= 30);
        QVERIFY(!seen.contains(item));
        seen.insert(item);
        const questionset::Question &q = questionset::questions[item];
        QCOMPARE(d.view.text(Ctl::Label3), q.question.toString());
        QCOMPARE(d.view.text(Ctl::Text3), (n == 1 ? QString() : QStringLiteral(" ")) + q.ending.toString());
        const bool yes = d.view.text(Ctl::Text2) == QStringLiteral("Igen,");
        QVERIFY(yes || d.view.text(Ctl::Text2) == QStringLiteral("Nem,"));
        QCOMPARE(d.view.picture, yes ? 21 : 22);
        const QString answer = (yes ? q.yes : q.no).toString();
        d.view.type(answer);
        d.flow.next();
        QCOMPARE(d.view.appended.last(), (yes ? QStringLiteral("Igen, ") : QStringLiteral("Nem, "))
                                             + answer + u' ' + q.ending.toString() + crlfText);
    }
    QCOMPARE(d.view.appended.size(), 31);
    QCOMPARE(d.view.beeps, 1);
    QCOMPARE(d.view.messages.back().text, donetext);
    QCOMPARE(d.view.text(Ctl::Command1), QStringLiteral("&Restart"));
    for (int i = 0; i < 31; ++i)
        QVERIFY(!d.flow.questions()[i].isEmpty());
    QVERIFY(d.flow.questions()[31].isEmpty());
}

void VerbDrillTest::questionAnswersFollowTheSign_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("yes: elmegyek") << 0 << "elmegyek" << true;
    QTest::addRow("yes: capital first letter") << 0 << "Elmegyek" << false;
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
    QCOMPARE(d.view.text(Ctl::Text2), sign == 0 ? QStringLiteral("Igen,") : QStringLiteral("Nem,"));
    d.view.type(typed);
    d.flow.next();
    QCOMPARE(d.view.beeps, accepted ? 0 : 1);
    if (accepted)
        QCOMPARE(d.view.appended.value(0), sign == 0 ? QStringLiteral("Igen, elmegyek (az Operába).\r\n")
                                                     : QStringLiteral("Nem, nem megyek el (az Operába).\r\n"));
    else
        QCOMPARE(d.view.messages.back().text, wrongtext);
}

void VerbDrillTest::questionSolutionFollowsTheSign()
{
    Drill no(2, {pick(0, 0, 30), pick(1, 0, 1)});
    no.flow.start();
    no.flow.solution();
    QCOMPARE(no.view.messages.back().text, QStringLiteral("The correct solution is: nem megyek el"));
    Drill yes(2, {pick(0, 0, 30), pick(0, 0, 1)});
    yes.flow.start();
    yes.flow.solution();
    QCOMPARE(yes.view.messages.back().text, QStringLiteral("The correct solution is: elmegyek"));
    QCOMPARE(yes.flow.running(), 1);
}

QTEST_GUILESS_MAIN(VerbDrillTest)
#include "tst_verbdrill.moc"
