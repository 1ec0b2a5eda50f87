// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/alap.h"
#include "app/hatter.h"
#include "app/ui.h"
#include "app/windows.h"
#include "shared/globals.h"
#include "verbdrill/basicset.h"
#include "verbdrill/r08d1.h"
#include "widgettest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace rivek;
using namespace widgettest;

// Drives the real windows the way a learner does: from the menu into the drill, through a run by
// keyboard, and back to the menu. Tests reach the drill through openFromMenu(), find widgets by
// object name and read the flow behind the window for the item now asked. Beeps and message boxes
// end up in one recorder that the tests share, which is why cleanup() closes the windows and
// empties it after each test. The widgets are looked up by name, so renaming one in the window
// breaks the tests here.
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

private:
    r08d1 *openFromMenu(const char *button);
    Recorder m_record;
};

void DrillWindowTest::initTestCase()
{
    // Qt Test runs this once, before the first test function; the recorder then stays installed
    // for all of them.
    ui::initialise();
    m_record.install();
}

void DrillWindowTest::cleanup()
{
    // Windows close before the recorder is emptied, so whatever closing them records is dropped
    // too and the next test counts from zero.
    closeAll();
    m_record.clear();
}

// Shows the menu, presses one of its exercise buttons and returns the drill window, or null if
// none is open.
r08d1 *DrillWindowTest::openFromMenu(const char *button)
{
    alap *menu = windows::showAlap();
    child<QAbstractButton>(menu, button)->click();
    // Objects given to deleteLater() go when their DeferredDelete event is delivered. No event
    // loop runs between these lines, so it is delivered by hand; otherwise the closed menu could
    // still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return windows::openR08d1();
}

void DrillWindowTest::menuOpensTheDrillWithItsHeading_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");
    // The button of the exercise now open, which must be off: Command5 for 1, Command6 for 2a.
    QTest::addColumn<QByteArray>("disabled");
    QTest::addRow("exercise 1") << QByteArray("AniButton1") << "1. Put in the right verb forms."
                                << "  Rivek!   ---   8. lecke: 1." << QByteArray("Command5");
    QTest::addRow("exercise 2a") << QByteArray("AniPushButton1")
                                 << "2a. Answer the question according to the sign."
                                 << "  Rivek!   ---   8. lecke: 2a." << QByteArray("Command6");
}

// The menu's exercise buttons open the drill window, set its heading after
// the load and close the menu; the background window stays.
void DrillWindowTest::menuOpensTheDrillWithItsHeading()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    QFETCH(QByteArray, disabled);
    r08d1 *drill = openFromMenu(button.constData());
    // Leaves the test here if no window opened, before the pointer is used.
    QVERIFY(drill);
    QVERIFY(!windows::openAlap());
    QVERIFY(windows::openHatter() && windows::openHatter()->isVisible());
    QCOMPARE(child<QLabel>(drill, "Label2")->text(), heading);
    QVERIFY(!child<QLabel>(drill, "Label3")->isHidden());
    QCOMPARE(drill->windowTitle(), caption);
    QVERIFY(!child<QPushButton>(drill, disabled.constData())->isEnabled());
    QVERIFY(!child<QPushButton>(drill, "Command2")->isEnabled());
}

void DrillWindowTest::menuTitleComesBackAfterAnExercise()
{
    QCOMPARE(windows::showAlap()->windowTitle(), QStringLiteral("  Rivek!   ---   8. lecke"));
    r08d1 *drill = openFromMenu("AniPushButton1");
    // Reads the shared variable rather than the window, so the stored title is checked as well.
    QCOMPARE(title, QStringLiteral("  Rivek!   ---   8. lecke: 2a."));
    child<QPushButton>(drill, "Command3")->click();
    // The closed drill window has to be really gone before the next line asks for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!windows::openR08d1());
    QVERIFY(windows::openAlap());
    QCOMPARE(windows::openAlap()->windowTitle(), QStringLiteral("  Rivek!   ---   8. lecke"));
    QCOMPARE(crlf, QStringLiteral("\r\n"));
}

// Start, type each answer with the US keys, Enter: to the accomplished
// message and Restart, without the mouse.
void DrillWindowTest::basicRunByKeyboardAlone()
{
    r08d1 *drill = openFromMenu("AniButton1");
    drill->activateWindow();
    // QApplication::focusWidget() gives null while no window of the program is active, so the
    // focus checks below need this wait.
    QVERIFY(QTest::qWaitForWindowActive(drill));
    auto *text1 = child<QLineEdit>(drill, "Text1");
    auto *transcript = child<QTextEdit>(drill, "Text4");

    // The window opens with the focus on Start; Enter presses it.
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(drill, "Command1"));
    // Sent to whatever has the focus, not to a named button, so a wrong focus makes the test fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), text1);
    for (int n = 0; n < 19; ++n) {
        // Items come in a drawn order, so the answer is looked up by the item now shown, and
        // before Enter moves the run on.
        const QString answer = basicset::answers[drill->flow().item()].toString();
        QTest::keyClicks(text1, keysFor(answer));
        // Checks that the keys pressed really gave the answer, accents included, as in "átmegyek".
        QCOMPARE(text1->text(), answer);
        QTest::keyClick(text1, Qt::Key_Return);
        // characterCount() includes the closing paragraph mark, so the last cursor position is one
        // less: an empty document counts 1 and its cursor stands at 0. The transcript must stay
        // scrolled to its end.
        QCOMPARE(transcript->textCursor().position(), transcript->document()->characterCount() - 1);
    }
    // One beep in the whole run belongs to the accomplished message; a refused answer would have
    // added another.
    QCOMPARE(m_record.beeps, 1);
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].text, donetext);
    QCOMPARE(m_record.shown[0].title, QStringLiteral("  Rivek!   ---   8. lecke: 1."));
    auto *start = child<QPushButton>(drill, "Command1");
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(transcript->document()->blockCount(), 20); // 19 lines and the empty one after

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(transcript->toPlainText(), QString());
    QCOMPARE(drill->flow().running(), 1);
    QCOMPARE(QApplication::focusWidget(), text1);
}

void DrillWindowTest::pastedJunkIsOnlyAWrongAnswer_data()
{
    QTest::addColumn<QString>("pasted");
    // 1 << 20 is 1,048,576 characters.
    QTest::addRow("a megabyte") << QString(1 << 20, u'x');
    QTest::addRow("control characters") << QStringLiteral("\x01\x02\x1b[0m");
    QTest::addRow("line breaks") << QStringLiteral("be\nmegyek\r\n");
    // Each of the two characters takes two QChars, a surrogate pair.
    QTest::addRow("outside the basic plane") << QStringLiteral("😀𝄞");
    QTest::addRow("combining marks") << QStringLiteral("a\u0301\u0301\u0301");
}

void DrillWindowTest::pastedJunkIsOnlyAWrongAnswer()
{
    QFETCH(QString, pasted);
    r08d1 *drill = openFromMenu("AniButton1");
    // Next is off until Start, and click() on a disabled button does nothing.
    child<QPushButton>(drill, "Command1")->click();
    auto *text1 = child<QLineEdit>(drill, "Text1");
    text1->setText(pasted);
    // Read back because a QLineEdit may hold less than it was given: by default it stops at 32767
    // characters. The later comparison is about what the box held when Next was pressed.
    const QString shown = text1->text();
    child<QPushButton>(drill, "Command2")->click();
    QCOMPARE(m_record.beeps, 1);
    QCOMPARE(m_record.shown.back().text, wrongtext);
    QCOMPARE(text1->text(), shown);
    // The same value as just after a start, so the refused text has not moved the run on.
    QCOMPARE(drill->flow().running(), 1);
}

QTEST_MAIN(DrillWindowTest)
#include "tst_drillwindow.moc"
