// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/picturebox.h"
#include "drillwindowtest.h"
#include "exercises/drillwindow.h"
#include "shared/texts.h"
#include "widgettest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace rivek;
using namespace widgettest;
using namespace drillwindowtest;

namespace {

// What a screen reader says of the answer box after its name.
QString spokenDescription(QWidget *answer)
{
    return QAccessible::queryAccessibleInterface(answer)->text(QAccessible::Description);
}

// Frame 4 has a single verb: the person is the second draw.
std::vector<double> plusItem(int frame, int person)
{
    return {pick(frame, 0, 71), pick(person, 1, 6)};
}

} // namespace

// The drill window draws its flow's state and gives the flow's events their
// beeps and messages.
class DrillDrawingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windowDrawsTheFlowsState_data();
    void windowDrawsTheFlowsState();
    void picturesShowTheirFileAndName_data();
    void picturesShowTheirFileAndName();
    void eventsSoundAndTell_data();
    void eventsSoundAndTell();
    void answerBoxSaysTheItem_data();
    void answerBoxSaysTheItem();
    void rightAnswerSaysTheSentenceThenTheNextItem_data();
    void rightAnswerSaysTheSentenceThenTheNextItem();
    void transcriptReachedByTabReadsItsNewestLine();

private:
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
    closeAll();
    m_record.clear();
    m_scripted.forget();
}

void DrillDrawingTest::windowDrawsTheFlowsState_data()
{
    QTest::addColumn<DrillExercise>("exercise");
    QTest::addColumn<QStringList>("steps");
    const auto one = DrillExercise::VerbForms;
    const auto twoA = DrillExercise::Questions;
    QTest::addRow("opened for 1") << one << QStringList();
    QTest::addRow("opened for 2a") << twoA << QStringList();
    QTest::addRow("1, right and wrong") << one << QStringList{"start", "right", "wrong"};
    QTest::addRow("1 accomplished and restarted")
        << one << QStringList{"start", "finish", "start", "right"};
    QTest::addRow("1 left for 2a mid-run and back") << one << QStringList{"start", "2a", "1"};
    QTest::addRow("1 accomplished, then Plus") << one << QStringList{"start", "finish", "plus"};
    QTest::addRow("Plus to its end") << one << QStringList{"plus", "start", "right", "finish"};
    QTest::addRow("2a to its end, then 1") << twoA << QStringList{"start", "finish", "1"};
    QTest::addRow("Plus pressed in 2a") << twoA << QStringList{"plus", "start", "right"};
}

// Whatever the flow is told, the window shows its state after each step.
void DrillDrawingTest::windowDrawsTheFlowsState()
{
    QFETCH(DrillExercise, exercise);
    QFETCH(QStringList, steps);
    DrillWindow *drill = m_scripted.open(exercise);
    const DrillShown &shown = m_scripted.record().shown;
    checkDrawn(drill, shown);
    for (const QString &what : steps) {
        if (QTest::currentTestFailed())
            return;
        step(drill->flow(), what);
        checkDrawn(drill, shown);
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
    QTest::addRow("basic item 0") << one << start << std::vector<double>{pick(0, 0, 18)}
                                  << ":/icons/person11.png"
                                  << "first person singular";
    QTest::addRow("basic item 8") << one << start << std::vector<double>{pick(8, 0, 18)}
                                  << ":/icons/person12.png"
                                  << "second person singular";
    QTest::addRow("basic item 14")
        << one << start << std::vector<double>{pick(14, 0, 18)} << ":/icons/person15.png"
        << "first person plural";
    const auto person = [](int p) { return plusItem(4, p); };
    QTest::addRow("Plus, person 3") << one << plus << person(3) << ":/icons/person14.png"
                                    << "third person singular, formal";
    QTest::addRow("Plus, person 5") << one << plus << person(5) << ":/icons/person16.png"
                                    << "second person plural";
    QTest::addRow("Plus, person 6") << one << plus << person(6) << ":/icons/person18.png"
                                    << "third person plural, formal";
    QTest::addRow("2a, yes") << twoA << start << std::vector<double>{pick(0, 0, 30), pick(0, 0, 1)}
                             << ":/icons/sign21.png"
                             << "yes sign";
    QTest::addRow("2a, no") << twoA << start << std::vector<double>{pick(0, 0, 30), pick(1, 0, 1)}
                            << ":/icons/sign22.png"
                            << "no sign";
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
    QTest::addColumn<QByteArray>("focusAfter");
    QTest::addRow("wrong answer, its slip named under the message")
        << false << "wrong" << 1 << MessageIcon::Exclamation
        << wrongAnswerText + lineBreak +
               QStringLiteral("Only a blank is too many, in \"be megyek\".")
        << true << false << QByteArray("Transcript");
    QTest::addRow("solution") << false << "solution" << 0 << MessageIcon::Information
                              << "The correct solution is: bemegyek" << true << false
                              << QByteArray("Answer");
    QTest::addRow("basic run accomplished")
        << false << "finish" << 1 << MessageIcon::Exclamation << accomplishedText << false << false
        << QByteArray("Start");
    QTest::addRow("Plus run accomplished")
        << true << "finish" << 2 << MessageIcon::Exclamation << accomplishedText << false << false
        << QByteArray("Start");
}

// Each event gives its beeps before its message, under the window's title;
// under the message the window shows the flow's state of that moment: a
// wrong answer squeezed, an accomplished run without Next but not yet
// with Start. A wrong answer leaves the focus where it was, Solution sends
// it back to the answer box, and an accomplished run to Restart.
void DrillDrawingTest::eventsSoundAndTell()
{
    QFETCH(bool, plus);
    QFETCH(QString, action);
    QFETCH(int, beeps);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, text);
    QFETCH(bool, nextUnder);
    QFETCH(bool, startUnder);
    QFETCH(QByteArray, focusAfter);
    DrillWindow *drill = m_scripted.open(DrillExercise::VerbForms, {pick(0, 0, 18)});
    const DrillShown &shown = m_scripted.record().shown;
    if (plus)
        child<QPushButton>(drill, "Plus")->click();
    child<QPushButton>(drill, "Start")->click();
    auto *answer = child<QLineEdit>(drill, "Answer");
    child<QWidget>(drill, "Transcript")->setFocus(Qt::OtherFocusReason);
    int beepsUnder = -1;
    m_record.whileShown = [&] {
        beepsUnder = m_record.beeps;
        QCOMPARE(child<QPushButton>(drill, "Next")->isEnabled(), nextUnder);
        QCOMPARE(child<QPushButton>(drill, "Start")->isEnabled(), startUnder);
        QVERIFY(!child<ui::PictureBox>(drill, "Picture")->isHidden());
        // The record hears of the event after the window has shown it.
        DrillShown under = shown;
        if (action == QLatin1String("wrong"))
            under.answer = QStringLiteral("be megyek");
        checkDrawn(drill, under);
    };
    if (action == QLatin1String("wrong")) {
        answer->setText(QStringLiteral("be  megyek"));
        child<QPushButton>(drill, "Next")->click();
        QCOMPARE(answer->text(), QStringLiteral("be megyek"));
    } else if (action == QLatin1String("solution")) {
        child<QPushButton>(drill, "Solution")->click();
    } else {
        while (drill->flow().state().phase == DrillPhase::Running)
            answerRight(drill);
    }
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].icon, icon);
    QCOMPARE(m_record.shown[0].text, text);
    QCOMPARE(m_record.shown[0].title, QStringLiteral("  Rivek!   ---   8. lecke: 1."));
    QCOMPARE(beepsUnder, beeps);
    QCOMPARE(m_record.beeps, beeps);
    checkDrawn(drill, shown);
    QCOMPARE(drill->focusWidget(), child<QWidget>(drill, focusAfter.constData()));
}

void DrillDrawingTest::answerBoxSaysTheItem_data()
{
    QTest::addColumn<DrillExercise>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<std::vector<double>>("draws");
    QTest::addColumn<QString>("said");
    const auto one = DrillExercise::VerbForms;
    const auto twoA = DrillExercise::Questions;
    QTest::addRow("basic, nothing before the gap")
        << one << false << std::vector<double>{pick(0, 0, 18)}
        << "First person singular megy: gap a szobába.";
    QTest::addRow("basic, nothing after the gap")
        << one << false << std::vector<double>{pick(5, 0, 18)}
        << "First person singular megy: (este) gap.";
    QTest::addRow("basic, second person") << one << false << std::vector<double>{pick(8, 0, 18)}
                                          << "Second person singular lép: gap a liftbe.";
    QTest::addRow("Plus, formal person") << one << true << plusItem(4, 3)
                                         << "Third person singular, formal megy: gap az "
                                            "Operába.";
    QTest::addRow("2a, yes") << twoA << false << std::vector<double>{pick(0, 0, 30), pick(0, 0, 1)}
                             << "Elmész az Operába? Igen, gap.";
    QTest::addRow("2a, no") << twoA << false << std::vector<double>{pick(1, 0, 30), pick(1, 0, 1)}
                            << "Leszállnak a buszról a lányok? Nem, gap.";
}

// What a sighted learner reads to answer the item (the person and the verb,
// or the question and the sign, and the text round the gap) is the answer
// box's description by the time Start's focus move reaches the box.
void DrillDrawingTest::answerBoxSaysTheItem()
{
    QFETCH(DrillExercise, exercise);
    QFETCH(bool, plus);
    QFETCH(std::vector<double>, draws);
    QFETCH(QString, said);
    DrillWindow *drill = m_scripted.open(exercise, draws);
    drill->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill));
    auto *answer = child<QLineEdit>(drill, "Answer");
    if (plus)
        child<QPushButton>(drill, "Plus")->click();
    QCOMPARE(spokenDescription(answer), QString());
    QString saidAtFocus;
    connect(qApp, &QApplication::focusChanged, drill, [&](QWidget *, QWidget *now) {
        if (now == answer)
            saidAtFocus = spokenDescription(answer);
    });
    child<QPushButton>(drill, "Start")->click();
    QVERIFY(answer->hasFocus());
    QCOMPARE(saidAtFocus, said);
    QCOMPARE(spokenDescription(answer), said);
}

void DrillDrawingTest::rightAnswerSaysTheSentenceThenTheNextItem_data()
{
    QTest::addColumn<DrillExercise>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<std::vector<double>>("draws");
    QTest::addColumn<QString>("news");
    QTest::addColumn<QString>("next");
    const auto one = DrillExercise::VerbForms;
    QTest::addRow("basic") << one << false << std::vector<double>{pick(0, 0, 18), pick(1, 0, 18)}
                           << "Right: bemegyek a szobába. Gap a hegyre."
                           << "First person singular megy: gap a hegyre.";
    std::vector<double> plus = plusItem(4, 3);
    for (double u : plusItem(8, 5))
        plus.push_back(u);
    QTest::addRow("Plus") << one << true << plus
                          << "Right: elmegy az Operába. Second person plural lép: gap a "
                             "liftbe."
                          << "Second person plural lép: gap a liftbe.";
    QTest::addRow("2a") << DrillExercise::Questions << false
                        << std::vector<double>{pick(0, 0, 30), pick(0, 0, 1), pick(1, 0, 30),
                                               pick(1, 0, 1)}
                        << "Right: Igen, elmegyek (az Operába). Leszállnak a buszról a lányok? "
                           "Nem, gap."
                        << "Leszállnak a buszról a lányok? Nem, gap.";
}

// A right answer leaves the focus in the answer box: a notification says
// the finished sentence and the next item as it shows, the person and verb
// only where they change, and the box says the whole next item. A wrong
// answer has its message and no notification.
void DrillDrawingTest::rightAnswerSaysTheSentenceThenTheNextItem()
{
    QFETCH(DrillExercise, exercise);
    QFETCH(bool, plus);
    QFETCH(std::vector<double>, draws);
    QFETCH(QString, news);
    QFETCH(QString, next);
    DrillWindow *drill = m_scripted.open(exercise, draws);
    drill->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill));
    if (plus)
        child<QPushButton>(drill, "Plus")->click();
    child<QPushButton>(drill, "Start")->click();
    auto *answer = child<QLineEdit>(drill, "Answer");
    auto *announcer = child<QWidget>(drill, "Announcer");
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(notification->role(), QAccessible::Notification);
    // In a status bar Orca says the news without "notification" before it.
    QCOMPARE(notification->parent()->role(), QAccessible::StatusBar);
    // Plus says what the window now asks; Start, taking the focus to the
    // answer box, lets the box say the item.
    QCOMPARE(announcer->isHidden(), !plus);
    ShowCounter counter;
    announcer->installEventFilter(&counter);

    QVERIFY(answer->hasFocus());
    QTest::keyClicks(answer, keysFor(drill->flow().state().item.expected));
    QTest::keyClick(answer, Qt::Key_Return);
    QVERIFY(answer->hasFocus());
    QCOMPARE(answer->text(), QString());
    QCOMPARE(counter.shows, 1);
    QCOMPARE(notification->text(QAccessible::Name), news);
    QCOMPARE(announcer->size(), QSize(0, 0));
    QCOMPARE(spokenDescription(answer), next);

    QTest::keyClicks(answer, QStringLiteral("x"));
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(counter.shows, 1);
    QCOMPARE(spokenDescription(answer), next);
    answerRight(drill);
    QCOMPARE(counter.shows, 2);
    QVERIFY(notification->text(QAccessible::Name).startsWith(QStringLiteral("Right: ")));
}

// Reached by Tab, the transcript's caret stands at the start of its newest
// line, which a screen reader reads as the line of the caret (after the last
// line break it reads nothing); say-all reads on from there. Reached any
// other way, the caret stays where the learner left it.
void DrillDrawingTest::transcriptReachedByTabReadsItsNewestLine()
{
    DrillWindow *drill =
        m_scripted.open(DrillExercise::VerbForms, {pick(0, 0, 18), pick(1, 0, 18), pick(2, 0, 18)});
    drill->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill));
    child<QPushButton>(drill, "Start")->click();
    answerRight(drill);
    answerRight(drill);
    auto *transcript = child<QTextEdit>(drill, "Transcript");
    QAccessibleTextInterface *text =
        QAccessible::queryAccessibleInterface(transcript)->textInterface();
    QVERIFY(text);
    const int end = text->characterCount();
    QCOMPARE(text->cursorPosition(), end);

    transcript->setFocus(Qt::MouseFocusReason);
    QCOMPARE(text->cursorPosition(), end);
    child<QLineEdit>(drill, "Answer")->setFocus(Qt::TabFocusReason);
    transcript->setFocus(Qt::TabFocusReason);
    int start = -1;
    int stop = -1;
    const QString line =
        text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &stop);
    QCOMPARE(line.trimmed(), QStringLiteral("felmegyek a hegyre"));
    QCOMPARE(text->text(text->cursorPosition(), -1).trimmed(),
             QStringLiteral("felmegyek a hegyre"));
}

RIVEK_WIDGET_TEST_MAIN(DrillDrawingTest)
#include "tst_drilldrawing.moc"
