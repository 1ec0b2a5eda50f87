// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/picturebox.h"
#include "drillwindowtest.h"
#include "shared/texts.h"
#include "verbdrill/drillwindow.h"
#include "widgettest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace rivek;
using namespace widgettest;
using namespace drillwindowtest;

// The drill window draws its flow's state and gives the flow's events their
// beeps and messages.
class DrillDrawingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test function.
    void initTestCase();
    // Qt Test calls this after each data row, not just after each function, so a row starts
    // without the windows and records of the row before it.
    void cleanup();
    // A slot ending in _data is not a test itself: Qt Test runs it first to fill the table, then
    // runs its namesake once per row.
    void windowDrawsTheFlowsState_data();
    void windowDrawsTheFlowsState();
    void picturesShowTheirFileAndName_data();
    void picturesShowTheirFileAndName();
    void eventsSoundAndTell_data();
    void eventsSoundAndTell();

private:
    // Shared by all rows of all tests; the counts and messages checked below hold for one row only
    // because cleanup() clears it.
    Recorder m_record;
    ScriptedWindow m_scripted;
};

void DrillDrawingTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
}

void DrillDrawingTest::cleanup()
{
    // Closing comes first, so that anything recorded while the windows close is cleared as well.
    closeAll();
    m_record.clear();
    m_scripted.forget();
}

void DrillDrawingTest::windowDrawsTheFlowsState_data()
{
    // Column names and types must match the QFETCH lines of the test, and each row streams its
    // values in this column order.
    QTest::addColumn<DrillExercise>("exercise");
    QTest::addColumn<QStringList>("steps");
    const auto one = DrillExercise::VerbForms;
    const auto twoA = DrillExercise::Questions;
    // With no steps, only the freshly opened window is checked.
    QTest::addRow("opened for 1") << one << QStringList();
    QTest::addRow("opened for 2a") << twoA << QStringList();
    QTest::addRow("1, right and wrong") << one << QStringList{"start", "right", "wrong"};
    QTest::addRow("1 accomplished and restarted")
        << one << QStringList{"start", "finish", "start", "right"};
    QTest::addRow("1 left for 2a mid-run and back") << one << QStringList{"start", "2a", "1"};
    QTest::addRow("1 accomplished, then Plus") << one << QStringList{"start", "finish", "plus"};
    QTest::addRow("Plus to its end") << one << QStringList{"plus", "start", "right", "finish"};
    QTest::addRow("2a to its end, then 1") << twoA << QStringList{"start", "finish", "1"};
    // Steps go to the flow and not to the buttons, so Plus can be told here although a running 2a
    // shows no Plus button.
    QTest::addRow("Plus pressed in 2a") << twoA << QStringList{"plus", "start", "right"};
}

// Whatever the flow is told, the window shows its state after each step.
void DrillDrawingTest::windowDrawsTheFlowsState()
{
    QFETCH(DrillExercise, exercise);
    QFETCH(QStringList, steps);
    DrillWindow *drill = m_scripted.open(exercise);
    checkDrawn(drill);
    for (const QString &what : steps) {
        // A failed check inside a helper returns only from that helper, so the loop has to stop
        // itself before the next step.
        if (QTest::currentTestFailed())
            return;
        // Only the flow is told; the window has to follow without any call from the test.
        step(drill->flow(), what);
        checkDrawn(drill);
    }
}

void DrillDrawingTest::picturesShowTheirFileAndName_data()
{
    QTest::addColumn<DrillExercise>("exercise");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<std::vector<double>>("draws");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    const auto one = DrillExercise::VerbForms;
    const auto twoA = DrillExercise::Questions;
    const QStringList start{"start"};
    const QStringList plus{"plus", "start"};
    // pick aims at the middle of a value's share of 0..1: item 0 of 19 gives 0.5 / 19, about
    // 0.026, and item 14 gives 14.5 / 19, about 0.763.
    QTest::addRow("basic item 0") << one << start << std::vector<double>{pick(0, 0, 18)}
                                  << ":/icons/person11.png"
                                  << "first person singular";
    QTest::addRow("basic item 8") << one << start << std::vector<double>{pick(8, 0, 18)}
                                  << ":/icons/person12.png"
                                  << "second person singular";
    QTest::addRow("basic item 14")
        << one << start << std::vector<double>{pick(14, 0, 18)} << ":/icons/person15.png"
        << "first person plural";
    // Frame 4 has a single verb: the person is the second draw.
    const auto person = [](int p) { return std::vector<double>{pick(4, 0, 71), pick(p, 1, 6)}; };
    // The draws are used in order: 4.5 / 72 = 0.0625 picks frame 4, then 2.5 / 6, about 0.417,
    // picks person 3.
    QTest::addRow("Plus, person 3") << one << plus << person(3) << ":/icons/person14.png"
                                    << "third person singular, formal";
    QTest::addRow("Plus, person 5") << one << plus << person(5) << ":/icons/person16.png"
                                    << "second person plural";
    // File numbers do not run on evenly with the persons: 3 and 5 give 14 and 16, but 6 gives 18.
    QTest::addRow("Plus, person 6") << one << plus << person(6) << ":/icons/person18.png"
                                    << "third person plural, formal";
    // The first draw picks the question out of 31, the second the sign: 0.25 stands for yes, 0.75
    // for no.
    QTest::addRow("2a, yes") << twoA << start << std::vector<double>{pick(0, 0, 30), pick(0, 0, 1)}
                             << ":/icons/sign21.png"
                             << "yes sign";
    QTest::addRow("2a, no") << twoA << start << std::vector<double>{pick(0, 0, 30), pick(1, 0, 1)}
                            << ":/icons/sign22.png"
                            << "no sign";
    // Switching drops the run but leaves the picture box in view with no item to show, so it goes
    // by its general name.
    QTest::addRow("switched to 2a")
        << one << QStringList{"start", "2a"} << std::vector<double>{} << ""
        << "Picture";
}

// The picture shows its person's or sign's file and says what it shows.
void DrillDrawingTest::picturesShowTheirFileAndName()
{
    QFETCH(DrillExercise, exercise);
    QFETCH(QStringList, steps);
    QFETCH(std::vector<double>, draws);
    QFETCH(QString, file);
    QFETCH(QString, name);
    DrillWindow *drill = m_scripted.open(exercise, draws);
    for (const QString &what : steps)
        step(drill->flow(), what);
    auto *picture = child<ui::PictureBox>(drill, "Picture");
    // isHidden() asks about the box's own flag, whereas isVisible() would also depend on every
    // parent being shown.
    QVERIFY(!picture->isHidden());
    QCOMPARE(picture->picture(), file);
    QCOMPARE(picture->accessibleName(), name);
}

void DrillDrawingTest::eventsSoundAndTell_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nextUnder");
    QTest::addColumn<bool>("startUnder");
    QTest::addRow("wrong answer") << false << "wrong" << 1 << MessageIcon::Exclamation
                                  << wrongAnswerText << true << false;
    // The text needs basic item 0, which the test's scripted draw brings up first.
    QTest::addRow("solution") << false << "solution" << 0 << MessageIcon::Information
                              << "The correct solution is: bemegyek" << true << false;
    QTest::addRow("basic run accomplished")
        << false << "finish" << 1 << MessageIcon::Exclamation << accomplishedText << false << false;
    // A Plus run reports its draws used up before it is accomplished, which accounts for one beep
    // more than the basic run; there is still a single message.
    QTest::addRow("Plus run accomplished")
        << true << "finish" << 2 << MessageIcon::Exclamation << accomplishedText << false << false;
}

// Each event gives its beeps before its message, under the window's title;
// under the message the window shows the flow's state of that moment: a
// wrong answer squeezed, an accomplished run without Next but not yet
// with Start.
void DrillDrawingTest::eventsSoundAndTell()
{
    QFETCH(bool, plus);
    QFETCH(QString, action);
    QFETCH(int, beeps);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, text);
    QFETCH(bool, nextUnder);
    QFETCH(bool, startUnder);
    // The draw is made for the 19 basic items; the Plus row checks nothing that depends on which
    // item comes up.
    DrillWindow *drill = m_scripted.open(DrillExercise::VerbForms, {pick(0, 0, 18)});
    if (plus)
        child<QPushButton>(drill, "Plus")->click();
    child<QPushButton>(drill, "Start")->click();
    auto *answer = child<QLineEdit>(drill, "Answer");
    // No row expects -1, so the comparison below fails if the callback never ran.
    int beepsUnder = -1;
    // The callback refers to locals of this function, so it must not be called after the test
    // returns. A failed check in it leaves only the callback, and the test goes on.
    m_record.whileShown = [&] {
        beepsUnder = m_record.beeps;
        QCOMPARE(child<QPushButton>(drill, "Next")->isEnabled(), nextUnder);
        QCOMPARE(child<QPushButton>(drill, "Start")->isEnabled(), startUnder);
        // Even an accomplished run still has its picture at this point; it goes once the run is
        // over.
        QVERIFY(!child<ui::PictureBox>(drill, "Picture")->isHidden());
        checkDrawn(drill);
    };
    if (action == QLatin1String("wrong")) {
        // The inner blanks make the answer wrong; two of them show that they shrink to one while
        // the text stays in the box.
        answer->setText(QStringLiteral("be  megyek"));
        child<QPushButton>(drill, "Next")->click();
        QCOMPARE(answer->text(), QStringLiteral("be megyek"));
    } else if (action == QLatin1String("solution")) {
        child<QPushButton>(drill, "Solution")->click();
    } else {
        // The last right answer ends the run and brings the message; the loop relies on every
        // answer being accepted.
        while (drill->flow().state().phase == DrillPhase::Running)
            answerRight(drill);
    }
    // This also guards the indexing below, since a failed QCOMPARE returns from the test.
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].icon, icon);
    QCOMPARE(m_record.shown[0].text, text);
    QCOMPARE(m_record.shown[0].title, QStringLiteral("  Rivek!   ---   8. lecke: 1."));
    // Together with the total in the next check this proves the order: a beep after the message
    // would raise only the total.
    QCOMPARE(beepsUnder, beeps);
    QCOMPARE(m_record.beeps, beeps);
    // The state may have moved on since the message, as Restart is offered only after it, so the
    // drawing is checked again.
    checkDrawn(drill);
}

// Widgets need the application object this macro creates; the model test does without a GUI.
QTEST_MAIN(DrillDrawingTest)
#include "tst_drilldrawing.moc"
