// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/backdrop.h"
#include "app/mainmenu.h"
#include "frame/exerciseframe.h"
#include "programwindows.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <vector>

using namespace rivek;
using namespace widgettest;

// End ends the event loop at once; what is still waiting for the loop then
// never comes. Runs last in its own program: the loop stays ended.
class ProgramEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void endFreesWindowsStillWaitingForDeletion();
    void quitKeyEnds_data();
    void quitKeyEnds();

private:
    Recorder m_record;
};

void ProgramEndTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
}

// Windows left just before End (1, 3, Close and End in quick succession)
// are freed with the program, whatever deletion they still wait for.
void ProgramEndTest::endFreesWindowsStillWaitingForDeletion()
{
    program().aboutBoxClosed();
    std::vector<QPointer<QWidget>> windows;
    const auto remember = [&windows](QWidget *window) {
        windows.emplace_back(window);
        return window;
    };
    remember(program().showBackdrop());
    // Pressed without the event loop in between: it would run the deletions.
    const auto press = [](QWidget *window, const char *button) {
        auto *control = child<QAbstractButton>(window, QString::fromLatin1(button));
        QVERIFY2(control, button);
        control->click();
    };
    QWidget *menu = remember(program().showMainMenu());
    press(menu, "Exercise1");
    QWidget *drill = remember(program().openExercise());
    QVERIFY(drill);
    press(drill, "GoTo3");
    QWidget *dayOut = remember(program().openExercise());
    QVERIFY(dayOut && dayOut != drill);
    press(dayOut, "Close");
    QWidget *nextMenu = remember(program().openMainMenu());
    QVERIFY(nextMenu && nextMenu != menu);
    press(nextMenu, "End");
    QVERIFY(menu && drill && dayOut); // left, and still waiting

    // As main() ends once its event loop has: the program goes.
    programSlot().reset();
    for (const QPointer<QWidget> &window : windows) {
        if (window)
            QFAIL(qPrintable(QStringLiteral("%1 outlives the program")
                                 .arg(QString::fromLatin1(window->metaObject()->className()))));
    }
}

void ProgramEndTest::quitKeyEnds_data()
{
    QTest::addColumn<Window>("window");
    QTest::addRow("main menu") << Window::MainMenu;
    QTest::addRow("exercise 1") << Window::Exercise1;
    QTest::addRow("exercise 3") << Window::Exercise3;
    QTest::addRow("exercise 4") << Window::Exercise4;
}

// The desktop's Quit (Ctrl+Q) does what End does, from the main menu and
// from an exercise window alike: the background window goes with the program.
void ProgramEndTest::quitKeyEnds()
{
    QFETCH(Window, window);
    program().aboutBoxClosed();
    QPointer<QWidget> backdrop = program().showBackdrop();
    QWidget *w = open(window);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Where the platform has no Quit key (offscreen, Windows: Alt+F4 there
    // is the window's close) the command is asked for by name.
    const QKeySequence quit(QKeySequence::Quit);
    if (quit.isEmpty())
        w->findChild<QAction *>(QStringLiteral("Quit"))->trigger();
    else
        QTest::keySequence(QApplication::focusWidget(), quit);
    QVERIFY(!backdrop || !backdrop->isVisible());
    closeAll();
}

RIVEK_WIDGET_TEST_MAIN(ProgramEndTest)
#include "tst_programend.moc"
