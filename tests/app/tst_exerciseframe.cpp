// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/backdrop.h"
#include "app/mainmenu.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "platform/keepontop.h"
#include "programwindows.h"
#include "shared/texts.h"
#include "widgettest.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

using namespace rivek;
using namespace widgettest;

namespace {

// One typed character as a keyboard with that key would send it.
void type(QWidget *box, QChar c)
{
    // The key code comes from the upper-case character, as Qt numbers its letter keys: 'k' is sent
    // as Qt::Key_K with the text "k". The text goes along as a QString, so 'ő', which does not fit
    // in a char, can be sent too.
    QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                        Qt::NoModifier);
}

} // namespace

// Qt Test runs init() and cleanup() around each test, and around each row where a slot of the same
// name ending in _data supplies rows. So each row gets a drill window of its own and nothing typed
// in one carries over to the next.
class ExerciseFrameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensTopmostAndOnTopToggles();
    void charTwiceHidesTheHintAgain();
    void howToExplainsAndReturnsToTheAnswer();
    void aboutOpensTheBoxInItsMenuState();
    void helpKeyOpensTheHowTo_data();
    void helpKeyOpensTheHowTo();
    void leavingClosesTheWindow_data();
    void leavingClosesTheWindow();
    void mappedKeyGivesItsLetter_data();
    void mappedKeyGivesItsLetter();
    void otherCharactersPassUnchanged_data();
    void otherCharactersPassUnchanged();
    void inputMethodTextPassesUnchanged();
    void altKeysTypeNothing();
    void enterPressesTheDefaultButton_data();
    void enterPressesTheDefaultButton();

private:
    Recorder m_record;
    // Turns null when the window is destroyed, which is how leavingClosesTheWindow() sees that it
    // was unloaded and not just hidden.
    QPointer<DrillWindow> m_drill;
    // A plain pointer that init() looks up anew for each drill window. It must not be used once
    // that window has been closed, as in helpKeyOpensTheHowTo() and leavingClosesTheWindow().
    QLineEdit *m_answer = nullptr;
};

void ExerciseFrameTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
}

// Every test starts in exercise 1, as the main menu leaves it.
void ExerciseFrameTest::init()
{
    program().aboutBoxClosed();
    program().showBackdrop();
    m_drill = program().showDrill(DrillExercise::VerbForms);
    m_drill->activateWindow();
    // Without an active window QApplication::focusWidget() is null and the focus checks below
    // could not hold. When this fails, Qt Test skips the test function and goes on to cleanup().
    QVERIFY(QTest::qWaitForWindowActive(m_drill));
    m_answer = child<QLineEdit>(m_drill, "Answer");
}

void ExerciseFrameTest::cleanup()
{
    // The windows go first, so that whatever is recorded while they close is cleared as well and
    // the next row counts from zero.
    closeAll();
    m_record.clear();
}

// The window opens topmost with OnTop ticked; OnTop takes it down and puts
// it back, in the widget and in the native window, without hiding or moving it.
void ExerciseFrameTest::opensTopmostAndOnTopToggles()
{
    QAction *onTop = m_drill->findChild<QAction *>(QStringLiteral("OnTop"));
    QVERIFY(onTop->isChecked());
    QVERIFY(ui::isTopmost(m_drill));
    QVERIFY(m_drill->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!child<QPushButton>(m_drill, "GoTo2b")->isEnabled()); // 2b
    // Qt hides a shown widget when its window flags are set through QWidget::setWindowFlags(), and
    // showing it again may move it. The place is therefore noted before the first toggle and
    // compared after each one.
    const QPoint place = m_drill->pos();

    // The action starts ticked, so the first trigger must give false and the second true.
    for (const bool expected : {false, true}) {
        onTop->trigger();
        QCOMPARE(onTop->isChecked(), expected);
        QCOMPARE(ui::isTopmost(m_drill), expected);
        QCOMPARE(bool(m_drill->windowHandle()->flags() & Qt::WindowStaysOnTopHint), expected);
        QVERIFY(m_drill->QWidget::isVisible());
        QCOMPARE(m_drill->pos(), place);
    }
}

void ExerciseFrameTest::charTwiceHidesTheHintAgain()
{
    auto *hint = child<QLabel>(m_drill, "KeyHint");
    auto *charButton = child<QPushButton>(m_drill, "Char");
    QVERIFY(hint->isHidden());
    // The text is complete even while the label is hidden. Its nine pairs are the lower-case rows
    // of mappedKeyGivesItsLetter_data(), so a change to the mapping has to be made in both places.
    QCOMPARE(hint->text(), QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  "
                                          "ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
    QTest::mouseClick(charButton, Qt::LeftButton);
    // isVisible() also needs the parents to be shown, while isHidden() tells of the label's own
    // state.
    QVERIFY(hint->isVisible());
    QTest::mouseClick(charButton, Qt::LeftButton);
    QVERIFY(hint->isHidden());
}

void ExerciseFrameTest::howToExplainsAndReturnsToTheAnswer()
{
    // Moves the focus off the answer box first; otherwise the last check would pass even if the
    // How-to box did not bring the focus back.
    child<QPushButton>(m_drill, "Start")->setFocus();
    m_drill->findChild<QAction *>(QStringLiteral("HowTo"))->trigger();
    // Once the menu's own event is done, so that no request waits on the box.
    QCOMPARE(m_record.shown.size(), std::size_t(0));
    // Retrying runs the event loop, and the postponed box is recorded there.
    QTRY_COMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].icon, MessageIcon::Information);
    QCOMPARE(m_record.shown[0].title, QStringLiteral("  Rivek!   ---   8. lecke: 1."));
    QCOMPARE(m_record.shown[0].text,
             QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then "
                            "press the \"Enter\" key. Go on.\r\n\r\nIf you want to see how to "
                            "type the special Hungarian characters (á, é etc.) on an English "
                            "keyboard, click the \"Char\" button. If you want that information "
                            "to desappear, click again."));
    QCOMPARE(QApplication::focusWidget(), m_answer);
}

void ExerciseFrameTest::aboutOpensTheBoxInItsMenuState()
{
    m_drill->findChild<QAction *>(QStringLiteral("About"))->trigger();
    AboutBox *box = program().openAboutBox();
    QVERIFY(box && box->isVisible());
    QVERIFY(!box->okButton()->isHidden() && box->okButton()->isEnabled());
    // In the menu state the box has a usable OK button and no running hand-over timer.
    QVERIFY(!box->handOverTimer().isActive());
    QVERIFY(m_drill && m_drill->QWidget::isVisible());
}

void ExerciseFrameTest::helpKeyOpensTheHowTo_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("title");
    QTest::addRow("main menu") << Window::MainMenu << "How to ...";
    QTest::addRow("exercise 1") << Window::Exercise1 << "  Rivek!   ---   8. lecke: 1.";
    QTest::addRow("exercise 2a") << Window::Exercise2a << "  Rivek!   ---   8. lecke: 2a.";
    QTest::addRow("exercise 3") << Window::Exercise3 << "  Rivek!   ---   8. lecke: 3.";
    QTest::addRow("exercise 4") << Window::Exercise4 << "  Rivek!   ---   8. lecke: 4.";
}

// F1 opens the window's How-to text, as its Help menu does. While that box
// is open the window takes neither F1 nor the desktop's Quit: the box is modal.
void ExerciseFrameTest::helpKeyOpensTheHowTo()
{
    QFETCH(Window, window);
    QFETCH(QString, title);
    // init() has already opened exercise 1. It is closed here and the same start is made again, so
    // that the row's window is opened from a clean desktop.
    closeAll();
    program().aboutBoxClosed();
    program().showBackdrop();
    QPointer<QWidget> w = open(window);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget *focus = QApplication::focusWidget();
    // The keys are sent to the focused widget, so it has to belong to the window under test.
    QVERIFY(focus && focus->window() == w);
    // Both keys are tried from inside the box. An F1 that got through would record a second box,
    // and a Ctrl+Q would take the windows down; the checks at the end look for either.
    m_record.whileShown = [focus] {
        QTest::keyClick(focus, Qt::Key_F1);
        QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
    };
    QTest::keyClick(focus, Qt::Key_F1);
    // The box comes once the key's own event is done.
    QTRY_COMPARE(m_record.shown.size(), std::size_t(1));
    // The retry above stops as soon as the count is 1, so a second box that comes late needs this
    // extra time to show up.
    QTest::qWait(50);
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].icon, MessageIcon::Information);
    QCOMPARE(m_record.shown[0].title, title);
    QVERIFY(w && w->isVisible());
    QVERIFY(program().openBackdrop() && program().openBackdrop()->isVisible());
}

void ExerciseFrameTest::leavingClosesTheWindow_data()
{
    QTest::addColumn<QByteArray>("button"); // empty: the title bar's close
    QTest::addColumn<QString>("opens");
    QTest::addRow("Close") << QByteArray("Close") << "MainMenu";
    QTest::addRow("go to 3") << QByteArray("GoTo3") << "DayOutWindow";
    QTest::addRow("go to 4") << QByteArray("GoTo4") << "CommuteWindow";
    QTest::addRow("title-bar close") << QByteArray() << "MainMenu";
}

// Each way out unloads the window; Close and the title bar's close bring the
// menu back, and the background window stays.
void ExerciseFrameTest::leavingClosesTheWindow()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, opens);
    // Looks the window up at each call, since it need not exist before the way out is taken. Any
    // name other than the first two ends at the commute window, so a row with a new destination
    // needs a branch here.
    const auto target = [&]() -> QWidget * {
        if (opens == u"MainMenu")
            return program().openMainMenu();
        if (opens == u"DayOutWindow")
            return program().openDayOut();
        return program().openCommute();
    };
    if (button.isEmpty()) {
        QCloseEvent event;
        // Marks the event as coming from the window system. It then goes through notify(), because
        // sendEvent() would reset that mark.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::instance()->notify(m_drill->windowHandle(), &event);
    } else {
        QTest::mouseClick(child<QPushButton>(m_drill, button.constData()), Qt::LeftButton);
    }
    // The window may be destroyed later than the click, so this runs the event loop until the
    // QPointer is null.
    QTRY_VERIFY(!m_drill);
    QVERIFY(program().openBackdrop() && program().openBackdrop()->isVisible());
    QVERIFY(target() && target()->isVisible());
}

void ExerciseFrameTest::mappedKeyGivesItsLetter_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("letter");
    QTest::addRow("' gives á") << '\'' << "á";
    QTest::addRow("; gives é") << ';' << "é";
    QTest::addRow("` gives í") << '`' << "í";
    QTest::addRow("= gives ó") << '=' << "ó";
    QTest::addRow("0 gives ö") << '0' << "ö";
    QTest::addRow("[ gives ő") << '[' << "ő";
    QTest::addRow("] gives ú") << ']' << "ú";
    QTest::addRow("- gives ü") << '-' << "ü";
    QTest::addRow("\\ gives ű") << '\\' << "ű";
    // From here on come the characters that Shift gives on the same keys of an English keyboard,
    // each with the capital of its letter: ' gives á and " gives Á.
    QTest::addRow("\" gives Á") << '"' << "Á";
    QTest::addRow(": gives É") << ':' << "É";
    QTest::addRow("~ gives Í") << '~' << "Í";
    QTest::addRow("+ gives Ó") << '+' << "Ó";
    QTest::addRow(") gives Ö") << ')' << "Ö";
    QTest::addRow("{ gives Ő") << '{' << "Ő";
    QTest::addRow("} gives Ú") << '}' << "Ú";
    QTest::addRow("_ gives Ü") << '_' << "Ü";
    QTest::addRow("| gives Ű") << '|' << "Ű";
}

// The letter goes in at the caret, or in place of a selection, and the key's
// own character never reaches the box.
void ExerciseFrameTest::mappedKeyGivesItsLetter()
{
    QFETCH(char, key);
    QFETCH(QString, letter);
    m_answer->setFocus();
    m_answer->setText(QStringLiteral("abcd"));
    m_answer->setCursorPosition(2);
    QTest::keyClick(m_answer, key);
    // With ' the caret after "ab" gives "abácd", and the caret moves past the new letter to 3.
    QCOMPARE(m_answer->text(), "ab" + letter + "cd");
    QCOMPARE(m_answer->cursorPosition(), 3);

    // Selects the "b" and the letter just typed: "abácd" becomes "aácd", with the caret at 2.
    m_answer->setSelection(1, 2);
    QTest::keyClick(m_answer, key);
    QCOMPARE(m_answer->text(), "a" + letter + "cd");
    QCOMPARE(m_answer->cursorPosition(), 2);
}

void ExerciseFrameTest::otherCharactersPassUnchanged_data()
{
    QTest::addColumn<QString>("typed");
    // The 0 is left out because that key gives ö.
    QTest::addRow("letters and other digits") << "Kati 123456789";
    QTest::addRow("sentence punctuation") << "a, b. c? d!";
    QTest::addRow("Hungarian keyboard layout") << "áéíóöőúüű ÁÉÍÓÖŐÚÜŰ";
}

void ExerciseFrameTest::otherCharactersPassUnchanged()
{
    QFETCH(QString, typed);
    m_answer->setFocus();
    for (const QChar c : typed)
        type(m_answer, c);
    QCOMPARE(m_answer->text(), typed);
}

// Text that an input method or a compose sequence commits is already what
// the learner meant.
void ExerciseFrameTest::inputMethodTextPassesUnchanged()
{
    m_answer->setFocus();
    m_answer->setText(QStringLiteral("ab"));
    m_answer->setCursorPosition(1);
    QInputMethodEvent commit;
    // Three of these characters are mapped when typed as keys: ' to á, 0 to ö and " to Á. Here
    // they have to arrive as they are, between the "a" and the "b".
    commit.setCommitString(QStringLiteral("'0\"ő"));
    QCoreApplication::sendEvent(m_answer, &commit);
    QCOMPARE(m_answer->text(), QStringLiteral("a'0\"őb"));
}

// Alt with a key is an access key: neither the letter nor the key's own
// character goes in.
void ExerciseFrameTest::altKeysTypeNothing()
{
    m_answer->setFocus();
    // Three mapped keys and one plain letter, so both ways of entering text are covered.
    for (const char key : {'\'', '0', ';', 'k'})
        QTest::keyClick(m_answer, key, Qt::AltModifier);
    QCOMPARE(m_answer->text(), QString());
}

void ExerciseFrameTest::enterPressesTheDefaultButton_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addRow("answer box") << QByteArray("Answer");
    QTest::addRow("transcript") << QByteArray("Transcript");
}

// After Start, Next is the default button: Enter checks the answer from the
// answer box and from the multi-line transcript alike.
void ExerciseFrameTest::enterPressesTheDefaultButton()
{
    QFETCH(QByteArray, box);
    QTest::mouseClick(child<QPushButton>(m_drill, "Start"), Qt::LeftButton);
    m_answer->setText(QStringLiteral("nem jó"));
    // Looked up as a QWidget because the rows name boxes of different types, a line edit and a
    // text edit.
    QWidget *where = child<QWidget>(m_drill, box.constData());
    where->setFocus();
    QTest::keyClick(where, Qt::Key_Return);
    QCOMPARE(m_record.beeps, 1);
    // Compared without a retry: unlike the How-to box, this one has to be recorded by the time
    // keyClick() returns. A count of 1 also shows that one Enter checks the answer once.
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].text, wrongAnswerText);
    // A text edit that took the Enter itself would now hold a line break, so an empty transcript
    // shows that the key went to the button.
    QVERIFY(child<QTextEdit>(m_drill, "Transcript")->toPlainText().isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
RIVEK_WIDGET_TEST_MAIN(ExerciseFrameTest)
#include "tst_exerciseframe.moc"
