// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/mainmenu.h"
#include "controls/picturebutton.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "frame/desktopfeedback.h"
#include "frame/exerciseframe.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace rivek;
using namespace widgettest;

namespace {

// The window the box is opened over.
enum class From
{
    MainMenu,
    Exercise1,
    Exercise3,
    Exercise4
};
// The modal box: the window's own How to, or the About box's information.
enum class Box
{
    OwnHowTo,
    AboutInformation
};
// What the screen reader presses under the box.
enum class Pressed
{
    AboutOk,
    AboutNotebook,
    MenuExercise3,
    GoTo,
    Close
};

// A screen reader's press: the control's accessible press action, which
// no modal box stands in the way of.
bool pressByScreenReader(QWidget *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (!iface || !iface->actionInterface())
        return false;
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Runs `step` in the next message box's own event loop once the box is up,
// gives a button's 100 ms press animation time to end, and closes the box.
// No box within a second: nothing runs.
void underNextBox(const std::function<void()> &step, int triesLeft = 100)
{
    QTimer::singleShot(triesLeft == 100 ? 0 : 10, qApp, [step, triesLeft] {
        if (!QApplication::activeModalWidget()) {
            if (triesLeft > 0)
                underNextBox(step, triesLeft - 1);
            return;
        }
        step();
        QTest::qWait(250);
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
}

// Which windows are open, and how many messages have come.
struct Snapshot
{
    QWidget *menu = nullptr;
    QWidget *exercise = nullptr;
    QWidget *about = nullptr;
    int messages = 0;
    bool operator==(const Snapshot &) const = default;
};

} // namespace

Q_DECLARE_METATYPE(From)
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Pressed)

namespace QTest {
template <> char *toString(const Snapshot &s)
{
    return qstrdup(QByteArray("menu ") + (s.menu ? s.menu->metaObject()->className() : "none") +
                   ", exercise " + (s.exercise ? s.exercise->metaObject()->className() : "none") +
                   ", About " + (s.about ? "open" : "none") + ", " +
                   QByteArray::number(s.messages) + " messages");
}
} // namespace QTest

// With the desktop's own message boxes: real modal boxes, which Qt keeps
// clicks and keys from, but not a screen reader's actions.
class BlockedWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void actionUnderModalBoxDoesNothing_data();
    void actionUnderModalBoxDoesNothing();
    void editUnderModalBoxLeavesTheText_data();
    void editUnderModalBoxLeavesTheText();
    void handOverTakesNoPress_data();
    void handOverTakesNoPress();
    void boxComesAfterTheReply_data();
    void boxComesAfterTheReply();

private:
    Snapshot snapshot() const;
    QWidget *open(From from);
    QWidget *control(Pressed pressed, QWidget *window) const;
    static QAccessibleInterface *menuItem(QWidget *window, const QString &name);

    ui::DesktopFeedback m_boxes;
    int m_messages = 0;
    bool m_boxOpen = false;
};

void BlockedWindowsTest::initTestCase()
{
    widgettest::desktop();
    // A second message while one is open is counted, not shown: the test
    // would wait on it.
    feedback().onMessage = [this](QWidget *parent, MessageIcon icon, const QString &title,
                                  const QString &text) {
        ++m_messages;
        if (m_boxOpen)
            return;
        m_boxOpen = true;
        m_boxes.message(parent, icon, title, text);
        m_boxOpen = false;
    };
}

void BlockedWindowsTest::init()
{
    program().aboutBoxClosed();
    program().showBackdrop();
    m_messages = 0;
}

void BlockedWindowsTest::cleanup()
{
    closeAll();
}

Snapshot BlockedWindowsTest::snapshot() const
{
    return {program().openMainMenu(), program().openExercise(), program().openAboutBox(),
            m_messages};
}

QWidget *BlockedWindowsTest::open(From from)
{
    switch (from) {
    case From::MainMenu:
        return program().showMainMenu();
    case From::Exercise1:
        return program().showDrill(DrillExercise::VerbForms);
    case From::Exercise3:
        return program().showDayOut();
    case From::Exercise4:
        return program().showCommute();
    }
    return nullptr;
}

QWidget *BlockedWindowsTest::control(Pressed pressed, QWidget *window) const
{
    AboutBox *about = program().openAboutBox();
    switch (pressed) {
    case Pressed::AboutOk:
        return about ? about->okButton() : nullptr;
    case Pressed::AboutNotebook:
        return about ? about->notebook() : nullptr;
    case Pressed::MenuExercise3:
        return child<QAbstractButton>(window, QStringLiteral("Exercise3"));
    case Pressed::GoTo:
        if (auto *frame = qobject_cast<ui::ExerciseFrame *>(window))
            return frame->goToButton(program().openCommute() ? ui::GoTo::Exercise3
                                                             : ui::GoTo::Exercise4);
        return nullptr;
    case Pressed::Close:
        return child<QPushButton>(window, QStringLiteral("Close"));
    }
    return nullptr;
}

void BlockedWindowsTest::actionUnderModalBoxDoesNothing_data()
{
    QTest::addColumn<From>("from");
    QTest::addColumn<Box>("box");
    QTest::addColumn<Pressed>("pressed");
    QTest::addRow("About's OK under its information, from the menu")
        << From::MainMenu << Box::AboutInformation << Pressed::AboutOk;
    QTest::addRow("About's OK under its information, from 3")
        << From::Exercise3 << Box::AboutInformation << Pressed::AboutOk;
    QTest::addRow("About's notebook under its information")
        << From::MainMenu << Box::AboutInformation << Pressed::AboutNotebook;
    QTest::addRow("menu's 3 under the About box's information")
        << From::MainMenu << Box::AboutInformation << Pressed::MenuExercise3;
    QTest::addRow("menu's 3 under its How to")
        << From::MainMenu << Box::OwnHowTo << Pressed::MenuExercise3;
    QTest::addRow("1's Go to 4 under the About box's information")
        << From::Exercise1 << Box::AboutInformation << Pressed::GoTo;
    QTest::addRow("3's Go to 4 under its How to")
        << From::Exercise3 << Box::OwnHowTo << Pressed::GoTo;
    QTest::addRow("4's Close under the About box's information")
        << From::Exercise4 << Box::AboutInformation << Pressed::Close;
}

// A press on a control of a window below a modal box does what a click
// would: nothing. The About box is not freed under its own message. Once
// the box is closed, the same press does act.
void BlockedWindowsTest::actionUnderModalBoxDoesNothing()
{
    QFETCH(From, from);
    QFETCH(Box, box);
    QFETCH(Pressed, pressed);
    QPointer<QWidget> window = open(from);
    QVERIFY(window);
    if (box == Box::AboutInformation)
        program().showAboutFromMenu();
    QPointer<QWidget> target = control(pressed, window);
    QVERIFY(target);
    const Snapshot before = snapshot();

    bool pressedUnder = false;
    underNextBox([&] { pressedUnder = target && pressByScreenReader(target); });
    if (box == Box::AboutInformation) {
        QVERIFY(pressByScreenReader(program().openAboutBox()->notebook()));
    } else if (auto *menu = qobject_cast<MainMenu *>(window)) {
        menu->howTo();
    } else {
        qobject_cast<ui::ExerciseFrame *>(window)->howTo();
    }
    QTRY_VERIFY(pressedUnder);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(150);
    QCOMPARE(snapshot(), (Snapshot{before.menu, before.exercise, before.about, 1}));
    QVERIFY(window && window->isVisible());

    underNextBox([] {});
    QVERIFY(target && pressByScreenReader(target));
    QTest::qWait(250);
    QVERIFY(snapshot() != (Snapshot{before.menu, before.exercise, before.about, 1}));
}

void BlockedWindowsTest::editUnderModalBoxLeavesTheText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addRow("transcript") << QStringLiteral("Transcript");
    QTest::addRow("answer box") << QStringLiteral("Answer");
}

// A screen reader's edit of a box below a modal box does what typing there
// would: nothing. Once the box is closed, the same edit goes in.
void BlockedWindowsTest::editUnderModalBoxLeavesTheText()
{
    QFETCH(QString, box);
    auto *window = qobject_cast<ui::ExerciseFrame *>(open(From::Exercise1));
    QVERIFY(window);
    if (box == u"Answer")
        child<QPushButton>(window, QStringLiteral("Start"))->click();
    QWidget *edited = child<QWidget>(window, box);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edited);
    QVERIFY(iface && iface->editableTextInterface() && iface->textInterface());
    const QString before = iface->textInterface()->text(0, -1);

    underNextBox([&] { iface->editableTextInterface()->insertText(0, QStringLiteral("x")); });
    window->howTo();
    QCOMPARE(iface->textInterface()->text(0, -1), before);

    iface->editableTextInterface()->insertText(0, QStringLiteral("x"));
    QCOMPARE(iface->textInterface()->text(0, -1), QStringLiteral("x") + before);
}

void BlockedWindowsTest::handOverTakesNoPress_data()
{
    QTest::addColumn<QString>("given");
    QTest::addRow("reader's press of the hidden OK") << QStringLiteral("press");
    QTest::addRow("reader's focus on the hidden OK") << QStringLiteral("focus");
    QTest::addRow("Return") << QStringLiteral("Return");
    QTest::addRow("Space") << QStringLiteral("Space");
    QTest::addRow("Escape") << QStringLiteral("Escape");
}

// While the start-up About box hands over to the main menu, its OK is
// hidden: a screen reader's action on it does what the keys do, nothing,
// and the main menu still comes.
void BlockedWindowsTest::handOverTakesNoPress()
{
    QFETCH(QString, given);
    closeAll();
    program().startUp();
    QPointer<AboutBox> box = program().openAboutBox();
    QVERIFY(box && box->handOverTimer().isActive());
    QVERIFY(!box->okButton()->isVisible());
    QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(box->okButton());
    QVERIFY(ok && ok->actionInterface());
    if (given == u"press") {
        QVERIFY(!ok->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (given == u"focus")
        ok->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    else
        QTest::keyClick(box, QKeySequence::fromString(given)[0].key());
    QTest::qWait(200);
    QVERIFY(box);
    QVERIFY(!box->okButton()->hasFocus());
    QTRY_VERIFY_WITH_TIMEOUT(program().openMainMenu(), 2000);
    QTRY_VERIFY(!box);
}

QAccessibleInterface *BlockedWindowsTest::menuItem(QWidget *window, const QString &name)
{
    auto *action = window->findChild<QAction *>(name);
    if (!action)
        return nullptr;
    for (QObject *owner : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(owner)) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
            return iface ? iface->child(int(menu->actions().indexOf(action))) : nullptr;
        }
    }
    return nullptr;
}

void BlockedWindowsTest::boxComesAfterTheReply_data()
{
    QTest::addColumn<From>("from");
    QTest::addColumn<QString>("pressed");
    QTest::addRow("About's More information") << From::MainMenu << QStringLiteral("Notebook");
    QTest::addRow("menu's How to") << From::MainMenu << QStringLiteral("HowTo");
    QTest::addRow("1's How to") << From::Exercise1 << QStringLiteral("HowTo");
    QTest::addRow("4's How to") << From::Exercise4 << QStringLiteral("HowTo");
}

// A screen reader's press that opens a modal box is answered at once: the
// box comes after the reply, so the reader is never held by its event loop.
void BlockedWindowsTest::boxComesAfterTheReply()
{
    QFETCH(From, from);
    QFETCH(QString, pressed);
    QWidget *window = open(from);
    QVERIFY(window);
    QAccessibleInterface *iface = nullptr;
    if (pressed == u"Notebook") {
        program().showAboutFromMenu();
        QVERIFY(program().openAboutBox());
        iface = QAccessible::queryAccessibleInterface(program().openAboutBox()->notebook());
    } else {
        iface = menuItem(window, pressed);
    }
    QVERIFY(iface && iface->actionInterface());

    bool replied = false;
    bool boxAfterReply = false;
    underNextBox([&] { boxAfterReply = replied; });
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    replied = true;
    QCOMPARE(m_messages, 0);
    QTRY_COMPARE(m_messages, 1);
    QVERIFY(boxAfterReply);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

RIVEK_WIDGET_TEST_MAIN(BlockedWindowsTest)
#include "tst_blockedwindows.moc"
