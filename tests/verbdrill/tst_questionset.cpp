// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "drillrecorder.h"
#include "verbdrill/drill.h"
#include "verbdrill/questionset.h"

#include <QSet>
#include <QTest>

using namespace rivek;

namespace {
constexpr DrillExercise twoA = DrillExercise::Questions;
} // namespace

// Plays the question exercise, where a drawn sign decides between the yes answer and the no
// answer. One test goes through a whole run with free draws and reads the sign from what is shown;
// the others force question 0 and a sign, so that the expected sentence can be written out in
// full.
class QuestionSetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionRunPresentsEachQuestionOnce();
    void questionAnswersFollowTheSign_data();
    void questionAnswersFollowTheSign();
    void blanksAroundAndInsideDoNotMatter();
    void questionSolutionFollowsTheSign();
};

// A 2a run asks each question once, with a sign drawn for each, and ends
// with the accomplished message; the first ending stands without a space.
void QuestionSetTest::questionRunPresentsEachQuestionOnce()
{
    Drill d(twoA);
    d.flow.start();
    const DrillState &s = d.state();
    // Unlike the verb forms, where the picture has a frame during a run.
    QVERIFY(!s.pictureFramed);
    QVERIFY(!s.plusShown());
    QSet<int> seen;
    for (int n = 1; n <= 31; ++n) {
        const int item = s.item.index;
        // Checked before the number is used as an index into the question table.
        QVERIFY(item >= 0 && item <= 30);
        // 31 different numbers between 0 and 30 mean that none is left out.
        QVERIFY(!seen.contains(item));
        seen.insert(item);
        const questionset::Question &q = questionset::questions[item];
        const DrillShown &shown = d.record.shown;
        QCOMPARE(shown.hint, q.question.toString());
        QCOMPARE(shown.afterGap, (n == 1 ? QString() : QStringLiteral(" ")) + q.ending.toString());
        // The sign is read from the word before the gap, and the picture must then agree with it.
        const bool yes = shown.beforeGap == QStringLiteral("Igen,");
        QVERIFY(yes || shown.beforeGap == QStringLiteral("Nem,"));
        QCOMPARE(s.item.picture, yes ? DrillPicture::YesSign : DrillPicture::NoSign);
        QCOMPARE(d.record.pictures.back(), s.item.picture);
        const QString answer = (yes ? q.yes : q.no).toString();
        d.flow.next(answer);
        // The transcript puts one blank before the ending for the first item too, although the
        // window shows that one without.
        QCOMPARE(d.record.lines.last(), (yes ? QStringLiteral("Igen, ") : QStringLiteral("Nem, ")) +
                                            answer + u' ' + q.ending.toString() +
                                            QStringLiteral("\r\n"));
    }
    QCOMPARE(d.record.lines.size(), 31);
    QCOMPARE(d.record.told, QStringList{"accomplished"});
    QCOMPARE(s.startCaption(), QStringLiteral("&Restart"));
    // The marks of answered questions are cleared at the end, so Restart can draw from all of them
    // again.
    QVERIFY(s.answered.none());
}

void QuestionSetTest::questionAnswersFollowTheSign_data()
{
    // 0 draws the yes sign and 1 the no sign.
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("yes: elmegyek") << 0 << "elmegyek" << true;
    QTest::addRow("yes: capital first letter") << 0 << "Elmegyek" << false;
    // "Igen," already stands before the gap, so typing it again makes a wrong answer.
    QTest::addRow("yes: Igen typed in front") << 0 << "Igen, elmegyek" << false;
    QTest::addRow("yes: the no answer") << 0 << "nem megyek el" << false;
    QTest::addRow("no: nem megyek el") << 1 << "nem megyek el" << true;
    QTest::addRow("no: leading blank") << 1 << " nem megyek el" << true;
    QTest::addRow("no: the yes answer") << 1 << "elmegyek" << false;
}

// Item 0 under each sign takes only the answer that sign asks for.
void QuestionSetTest::questionAnswersFollowTheSign()
{
    QFETCH(int, sign);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // The question is drawn first, then its sign.
    Drill d(twoA, {pick(0, 0, 30), pick(sign, 0, 1)});
    d.flow.start();
    QCOMPARE(d.record.shown.beforeGap,
             sign == 0 ? QStringLiteral("Igen,") : QStringLiteral("Nem,"));
    d.flow.next(typed);
    QCOMPARE(d.record.told, accepted ? QStringList() : QStringList{"rejected"});
    // A refused answer writes no line, so there is nothing to compare.
    if (accepted)
        QCOMPARE(d.record.lines.value(0),
                 sign == 0 ? QStringLiteral("Igen, elmegyek (az Operába).\r\n")
                           : QStringLiteral("Nem, nem megyek el (az Operába).\r\n"));
}

void QuestionSetTest::blanksAroundAndInsideDoNotMatter()
{
    Drill d(twoA, {pick(0, 0, 30), pick(1, 0, 1)});
    d.flow.start();
    // Blanks at the ends go and runs inside shrink to one, leaving "nem megyek el", which is what
    // the transcript then shows.
    d.flow.next(QStringLiteral(" nem  megyek   el "));
    QVERIFY(d.record.told.isEmpty());
    QCOMPARE(d.record.lines.value(0), QStringLiteral("Nem, nem megyek el (az Operába).\r\n"));
}

void QuestionSetTest::questionSolutionFollowsTheSign()
{
    // Two drills, because the sign is settled by the draws and stays the same while the question
    // is open.
    Drill no(twoA, {pick(0, 0, 30), pick(1, 0, 1)});
    no.flow.start();
    no.flow.showSolution();
    QCOMPARE(no.record.solutions, QStringList{"nem megyek el"});
    Drill yes(twoA, {pick(0, 0, 30), pick(0, 0, 1)});
    yes.flow.start();
    yes.flow.showSolution();
    QCOMPARE(yes.record.solutions, QStringList{"elmegyek"});
    // Still the first question: seeing the solution does not count as answering.
    QCOMPARE(yes.state().presented, 1);
}

QTEST_GUILESS_MAIN(QuestionSetTest)
#include "tst_questionset.moc"
