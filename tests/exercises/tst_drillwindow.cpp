// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/backdrop.h"
#include "app/mainmenu.h"
#include "drillwindowtest.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "shared/answertext.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "widgettest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace rivek;
using namespace widgettest;
using namespace drillwindowtest;

// Tests the drill window as a learner meets it: opened from the main menu or from a story window,
// run by keyboard, given odd input and left for another exercise. Most tests go through the
// running program's windows, where items come at random, so they read the flow's state to know
// which answer is due. The last test opens its window through the scripted helper instead, because
// it needs known sentences. Messages and beeps land in one shared record, which is emptied after
// each test along with the closing of the windows.
class DrillWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void menuOpensTheDrillWithItsHeading_data();
    void menuOpensTheDrillWithItsHeading();
    void menuTitleComesBackAfterAnExercise();
    void basicRunByKeyboardAlone();
    void pastedJunkIsOnlyAWrongAnswer_data();
    void pastedJunkIsOnlyAWrongAnswer();
    void goToOpensTheDrillWithItsHeading_data();
    void goToOpensTheDrillWithItsHeading();
    void whatTheLearnerWroteStays();

private:
    DrillWindow *openFromMenu(const char *button);
    Recorder m_record;
    ScriptedWindow m_scripted;
};

void DrillWindowTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
}

// The order matters: a scripted window was built with a reference to the helper's random numbers,
// so the windows are closed before forget() destroys those numbers and the recorder.
void DrillWindowTest::cleanup()
{
    closeAll();
    m_record.clear();
    m_scripted.forget();
}

// Shows the main menu, clicks the button with the given object name and returns the drill window
// the program then reports as open. The result can be null if none opened, so a caller checks it
// before use.
DrillWindow *DrillWindowTest::openFromMenu(const char *button)
{
    MainMenu *menu = program().showMainMenu();
    child<QAbstractButton>(menu, button)->click();
    // A deleteLater() takes effect only when its event is delivered. Delivering it here, without
    // waiting for the event loop, lets the caller see at once that the menu is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return program().openDrill();
}

void DrillWindowTest::menuOpensTheDrillWithItsHeading_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");
    // The object name of the drill's own button for the exercise just opened, which must be off
    // because the learner is already there.
    QTest::addColumn<QByteArray>("disabled");
    QTest::addRow("exercise 1") << QByteArray("Exercise1") << "1. Put in the right verb forms."
                                << "  Rivek!   ---   8. lecke: 1." << QByteArray("GoTo1");
    QTest::addRow("exercise 2a") << QByteArray("Exercise2a")
                                 << "2a. Answer the question according to the sign."
                                 << "  Rivek!   ---   8. lecke: 2a." << QByteArray("GoTo2a");
}

// The menu's exercise buttons open the drill window, set its heading after
// the load and close the menu; the background window stays.
void DrillWindowTest::menuOpensTheDrillWithItsHeading()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    QFETCH(QByteArray, disabled);
    DrillWindow *drill = openFromMenu(button.constData());
    // QVERIFY leaves the test function when it fails, so the lines below never use a null window.
    QVERIFY(drill);
    QVERIFY(!program().openMainMenu());
    QVERIFY(program().openBackdrop() && program().openBackdrop()->isVisible());
    QCOMPARE(child<QLabel>(drill, "Instruction")->text(), heading);
    QVERIFY(!child<QLabel>(drill, "VerbHint")->isHidden());
    QCOMPARE(drill->windowTitle(), caption);
    QVERIFY(!child<QPushButton>(drill, disabled.constData())->isEnabled());
    QVERIFY(!child<QPushButton>(drill, "Next")->isEnabled());
}

void DrillWindowTest::menuTitleComesBackAfterAnExercise()
{
    QCOMPARE(program().showMainMenu()->windowTitle(), QStringLiteral("  Rivek!   ---   8. lecke"));
    DrillWindow *drill = openFromMenu("Exercise2a");
    QCOMPARE(drill->flow().state().title, QStringLiteral("  Rivek!   ---   8. lecke: 2a."));
    child<QPushButton>(drill, "Close")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!program().openDrill());
    QVERIFY(program().openMainMenu());
    QCOMPARE(program().openMainMenu()->windowTitle(), QStringLiteral("  Rivek!   ---   8. lecke"));
    // The lesson's texts break lines with CR LF, while a text edit's toPlainText() gives a bare
    // \n; checkDrawn() relies on this value when it converts the expected transcript.
    QCOMPARE(lineBreak, QStringLiteral("\r\n"));
}

// Start, type each answer with the US keys, Enter: to the accomplished
// message and Restart, without the mouse.
void DrillWindowTest::basicRunByKeyboardAlone()
{
    DrillWindow *drill = openFromMenu("Exercise1");
    drill->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill));
    auto *answerBox = child<QLineEdit>(drill, "Answer");
    auto *transcript = child<QTextEdit>(drill, "Transcript");

    // The window opens with the focus on Start; Enter presses it.
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(drill, "Start"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), answerBox);
    // Nineteen turns take the run through the whole basic set, whose items are drawn as 0 to 18.
    for (int n = 0; n < 19; ++n) {
        // The order of items is random, so the answer is looked up by the index of the item now
        // showing. It has to be read before Enter, which moves the flow on to another item.
        const QString answer = basicset::answers[drill->flow().state().item.index].toString();
        QTest::keyClicks(answerBox, keysFor(answer));
        QCOMPARE(answerBox->text(), answer);
        QTest::keyClick(answerBox, Qt::Key_Return);
        // characterCount() includes the closing paragraph separator, so the last caret position is
        // one less: an empty document counts 1 and its caret stands at 0. The caret at the end
        // keeps the newest line in view.
        QCOMPARE(transcript->textCursor().position(), transcript->document()->characterCount() - 1);
    }
    // A wrong answer would beep and show a message as well, so a single beep and a single message
    // also prove that all nineteen answers were accepted.
    QCOMPARE(m_record.beeps, 1);
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].text, accomplishedText);
    QCOMPARE(m_record.shown[0].title, QStringLiteral("  Rivek!   ---   8. lecke: 1."));
    auto *start = child<QPushButton>(drill, "Start");
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(transcript->document()->blockCount(), 20); // 19 lines and the empty one after

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(transcript->toPlainText(), QString());
    QCOMPARE(drill->flow().state().presented, 1);
    QCOMPARE(QApplication::focusWidget(), answerBox);
}

void DrillWindowTest::pastedJunkIsOnlyAWrongAnswer_data()
{
    QTest::addColumn<QString>("pasted");
    // 1 << 20 is 1,048,576 characters, far above the 32,767 a QLineEdit holds by default.
    QTest::addRow("a megabyte") << QString(1 << 20, u'x');
    QTest::addRow("control characters") << QStringLiteral("\x01\x02\x1b[0m");
    QTest::addRow("line breaks") << QStringLiteral("be\nmegyek\r\n");
    // Each of these two characters takes a surrogate pair, so the string is four UTF-16 units
    // long.
    QTest::addRow("outside the basic plane") << QStringLiteral("😀𝄞");
    QTest::addRow("combining marks") << QStringLiteral("a\u0301\u0301\u0301");
    QTest::addRow("runs of blanks") << QStringLiteral("  be   megyek ");
}

void DrillWindowTest::pastedJunkIsOnlyAWrongAnswer()
{
    QFETCH(QString, pasted);
    DrillWindow *drill = openFromMenu("Exercise1");
    child<QPushButton>(drill, "Start")->click();
    auto *answerBox = child<QLineEdit>(drill, "Answer");
    answerBox->setText(pasted);
    // Read back from the box, since a line edit may keep less than it was given; the squeeze is
    // then compared with what the box really held.
    const QString shown = answerBox->text();
    // Both counters start after the text is set, so that they count only what pressing Next
    // causes.
    SignalCount sent(drill->flow());
    QSignalSpy edits(answerBox, &QLineEdit::textChanged);
    child<QPushButton>(drill, "Next")->click();
    QCOMPARE(m_record.beeps, 1);
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    // The item is drawn at random: a slip the lesson knows may be named
    // under the message ("be megyek" for "bemegyek").
    QVERIFY(m_record.shown.back().text.startsWith(wrongAnswerText));
    const QString squeezed = squeezeBlanks(shown);
    QCOMPARE(answerBox->text(), squeezed);
    // One event, drawn once: the box is written only if the squeeze changed it.
    QCOMPARE(sent.total(), 1);
    // "be   megyek" loses blanks, so the box is rewritten and one change is counted; a long run of
    // x has none to lose, so the count stays 0.
    QCOMPARE(edits.count(), squeezed == shown ? 0 : 1);
    // A wrong answer keeps the same item up: still only the first has been presented.
    QCOMPARE(drill->flow().state().presented, 1);
}

void DrillWindowTest::goToOpensTheDrillWithItsHeading_data()
{
    // One name serves twice: the button clicked in the story window, and the button in the drill
    // that must then be off.
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");
    QTest::addRow("exercise 1") << QByteArray("GoTo1") << "1. Put in the right verb forms."
                                << "  Rivek!   ---   8. lecke: 1.";
    // The heading for 2a differs from the one given when the main menu opens it, so the two ways
    // in need separate rows.
    QTest::addRow("exercise 2a") << QByteArray("GoTo2a") << "2a. Answer the questions."
                                 << "  Rivek!   ---   8. lecke: 2a.";
}

// "Go to exercise" in a story window opens the drill with the heading of
// that way in, and the button of its exercise off.
void DrillWindowTest::goToOpensTheDrillWithItsHeading()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    DayOutWindow *story = program().showDayOut();
    child<QPushButton>(story, button.constData())->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DrillWindow *drill = program().openDrill();
    QVERIFY(drill);
    QVERIFY(!program().openDayOut());
    QCOMPARE(child<QLabel>(drill, "Instruction")->text(), heading);
    QCOMPARE(drill->windowTitle(), caption);
    QVERIFY(!child<QPushButton>(drill, button.constData())->isEnabled());
    // Nothing has been started, so the default record, with every box empty, is the right one to
    // compare with.
    checkDrawn(drill);
}

// What the learner writes in the boxes stays until the flow changes that
// box: an answer typed before Start, and notes in the transcript, which the
// next sentence follows.
void DrillWindowTest::whatTheLearnerWroteStays()
{
    DrillWindow *drill =
        m_scripted.open(DrillExercise::VerbForms, {pick(0, 0, 18), pick(1, 0, 18)});
    drill->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill));
    auto *answer = child<QLineEdit>(drill, "Answer");
    auto *before = child<QLineEdit>(drill, "BeforeGap");
    auto *transcript = child<QTextEdit>(drill, "Transcript");
    QTest::keyClicks(answer, QStringLiteral("bemegyek"));
    child<QPushButton>(drill, "Start")->click();
    QCOMPARE(answer->text(), QStringLiteral("bemegyek"));
    QCOMPARE(QApplication::focusWidget(), answer);
    // The text typed before Start happens to be the answer to item 0, so Enter is accepted without
    // typing anything more.
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(transcript->toPlainText(), QStringLiteral(" bemegyek a szobába\n"));

    transcript->moveCursor(QTextCursor::End);
    QTest::keyClicks(transcript, QStringLiteral("jegyzet"));
    // Taken by reference, so that the note added below stays in the record and later events of the
    // flow build on it. The recorder hears only the flow, never what is typed into a box.
    DrillShown &shown = m_scripted.record().shown;
    shown.transcript += QStringLiteral("jegyzet"); // the learner's own note
    QTest::keyClicks(before, QStringLiteral("(ma)"));
    child<QPushButton>(drill, "Solution")->click();
    // Solution shows its message without touching this box; the next item, which has nothing
    // before its gap, is what empties it.
    QCOMPARE(before->text(), QStringLiteral("(ma)"));
    answerRight(drill);
    // Each sentence is written with a leading blank, which here parts the learner's note from the
    // sentence that follows it on the same line.
    QCOMPARE(transcript->toPlainText(),
             QStringLiteral(" bemegyek a szobába\njegyzet felmegyek a hegyre\n"));
    QCOMPARE(before->text(), QString());
    checkDrawn(drill, shown);

    // Changing exercise clears the transcript, the learner's note included, and the record follows
    // through the same reference.
    child<QPushButton>(drill, "GoTo2a")->click();
    QCOMPARE(transcript->toPlainText(), QString());
    checkDrawn(drill, shown);
}

RIVEK_WIDGET_TEST_MAIN(DrillWindowTest)
#include "tst_drillwindow.moc"
