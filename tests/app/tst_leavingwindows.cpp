// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/mainmenu.h"
#include "controls/accentbar.h"
#include "controls/answerbox.h"
#include "controls/textbox.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "exercises/storywindow.h"
#include "frame/exerciseframe.h"
#include "frame/listening.h"
#include "shared/texts.h"
#include "widgettest.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

using namespace rivek;
using namespace widgettest;

namespace {

// The values run from 0 to 3. twoNavigationsLeaveOneExerciseWindow() stores them as int, with -1
// for the main menu, so no exercise may get a negative value.
enum class Exercise
{
    One,
    TwoA,
    Three,
    Four
};
// How a test leaves the window: an access key to another exercise, the access key Alt+E, or a
// close event as the window manager sends it. The three differ in what must be open afterwards.
enum class Way
{
    Navigation,
    Close,
    WindowManager
};
enum class Action
{
    WrongAnswerByEnter,
    Solution
};

// Asks the program for the window and hands back a pointer the caller does not own. Exercises 1
// and 2a share the drill window and differ in the argument; for 3 and 4 the cast gives null if the
// window is not an ExerciseFrame. The last return is reached just for a value outside the enum.
ui::ExerciseFrame *open(Exercise exercise)
{
    switch (exercise) {
    case Exercise::One:
        return program().showDrill(DrillExercise::VerbForms);
    case Exercise::TwoA:
        return program().showDrill(DrillExercise::Questions);
    case Exercise::Three:
        return qobject_cast<ui::ExerciseFrame *>(program().showDayOut());
    case Exercise::Four:
        return qobject_cast<ui::ExerciseFrame *>(program().showCommute());
    }
    return nullptr;
}

// Goes to the native window, which exists once the widget has been shown, and not through
// QWidget::close(). notify() is called directly because sendEvent() would reset the spontaneous
// mark.
void closeFromWindowManager(QWidget *window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(window->windowHandle(), &event);
}

// An access key belongs to the whole window, so it is sent there and not to the box with the
// focus. The call returns without running the event loop, which lets two presses follow each other
// before any posted deletion is carried out.
void pressAlt(QWidget *window, Qt::Key key)
{
    QTest::keyClick(window, key, Qt::AltModifier);
}

// The exercise windows shown now, whatever the registry thinks.
QList<ui::ExerciseFrame *> shownExercises()
{
    QList<ui::ExerciseFrame *> shown;
    // The list also holds hidden windows, among them those that are closed but not yet deleted;
    // the visibility test leaves these out.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *frame = qobject_cast<ui::ExerciseFrame *>(w); frame && frame->isVisible())
            shown.append(frame);
    }
    return shown;
}

// Lets access-key animations, deferred deletions and the rest run out.
void settle()
{
    QTest::qWait(150); // longer than Qt's 100 ms access-key animation
    // deleteLater() only posts an event. Sending what is still posted here means that a QPointer
    // to a window left earlier can be expected to be null when settle() returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The exercise windows of that class made ahead and not shown yet (the
// drill's from the main menu and from the go-to buttons).
QList<ui::ExerciseFrame *> waitingWindows(const QMetaObject *kind)
{
    QList<ui::ExerciseFrame *> waiting;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *frame = qobject_cast<ui::ExerciseFrame *>(w);
        if (frame && frame->metaObject() == kind && !frame->isVisible() && !frame->isLeaving())
            waiting.append(frame);
    }
    return waiting;
}

// The windows of which an exercise's next opening will show one: those made
// ahead once the exercise has been opened and left.
QList<ui::ExerciseFrame *> madeAhead(Exercise exercise)
{
    ui::ExerciseFrame *first = open(exercise);
    const QMetaObject *kind = first->metaObject();
    first->closeToMenu();
    settle();
    program().windowsAhead().makeNow();
    return waitingWindows(kind);
}

// Every exercise window the main menu and the go-to buttons open, made ahead.
void makeEveryWindowAhead()
{
    for (Exercise e : {Exercise::One, Exercise::TwoA, Exercise::Three, Exercise::Four})
        open(e);
    program().showDrill(DrillExercise::VerbForms, DrillEntry::FromMainMenu);
    program().showDrill(DrillExercise::Questions, DrillEntry::FromMainMenu);
    program().openExercise()->closeToMenu();
    settle();
    program().windowsAhead().makeNow();
}

// Gives null when the window does not become active in time, so callers check the result before
// they use it. Tests that ask for the focus widget or send keys need this; open() is enough for
// those that just look at the window.
ui::ExerciseFrame *openActive(Exercise exercise)
{
    ui::ExerciseFrame *window = open(exercise);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

} // namespace

// Lets addColumn() and QFETCH carry the enums. The macro has to stand outside any namespace and
// before the first use of the types in a table.
Q_DECLARE_METATYPE(Exercise)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Action)

class LeavingWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void inputAfterLeavingOpensNoMessage_data();
    void inputAfterLeavingOpensNoMessage();
    void twoNavigationsLeaveOneExerciseWindow_data();
    void twoNavigationsLeaveOneExerciseWindow();
    void messageKeepsItsWindowUntilItCloses();
    void reopeningUnderAMessageShowsAnotherWindow_data();
    void reopeningUnderAMessageShowsAnotherWindow();
    void windowMadeAheadOpensAsANewOne_data();
    void windowMadeAheadOpensAsANewOne();
    void windowMadeAheadFollowsTheDesktopsColours();
    void emptyClipboardPasteChangesNothing_data();
    void emptyClipboardPasteChangesNothing();
    void longPasteIsCut_data();
    void longPasteIsCut();
    void windowsKeepTheirCornerOnScreen();

private:
    Recorder m_record;
};

void LeavingWindowsTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
}

void LeavingWindowsTest::init()
{
    // Unlike a fixture with one fixed window, this opens no exercise: the tests choose their own
    // starting window.
    program().aboutBoxClosed();
    program().showBackdrop();
}

void LeavingWindowsTest::cleanup()
{
    closeAll();
    m_record.clear();
    speech().setAnswersHeard(false);
}

void LeavingWindowsTest::inputAfterLeavingOpensNoMessage_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<Way>("way");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("ahead");
    const std::pair<const char *, Exercise> exercises[] = {{"1", Exercise::One},
                                                           {"2a", Exercise::TwoA},
                                                           {"3", Exercise::Three},
                                                           {"4", Exercise::Four}};
    const std::pair<const char *, Way> ways[] = {{"navigation", Way::Navigation},
                                                 {"Close", Way::Close},
                                                 {"window manager's close", Way::WindowManager}};
    const std::pair<const char *, Action> actions[] = {
        {"wrong answer, Enter", Action::WrongAnswerByEnter}, {"Solution", Action::Solution}};
    for (const auto &[exerciseName, exercise] : exercises) {
        for (const auto &[wayName, way] : ways) {
            for (const auto &[actionName, action] : actions) {
                QTest::addRow("%s, %s, then %s", exerciseName, wayName, actionName)
                    << exercise << way << action << false;
                QTest::addRow("%s made ahead, %s, then %s", exerciseName, wayName, actionName)
                    << exercise << way << action << true;
            }
        }
    }
}

// A key that reaches a window after it was left, before the event loop has
// run, finds nothing to press: no beep, no message, and the way out holds.
// A window made ahead of its opening holds the same.
void LeavingWindowsTest::inputAfterLeavingOpensNoMessage()
{
    QFETCH(Exercise, exercise);
    QFETCH(Way, way);
    QFETCH(Action, action);
    QFETCH(bool, ahead);
    const QList<ui::ExerciseFrame *> made =
        ahead ? madeAhead(exercise) : QList<ui::ExerciseFrame *>();
    QPointer<ui::ExerciseFrame> window = openActive(exercise);
    QVERIFY(window);
    QVERIFY(!ahead || made.contains(window));
    child<QPushButton>(window, "Start")->click(); // Start
    auto *answer = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(answer && answer->window() == window);
    answer->setText(QStringLiteral("nem jó"));

    switch (way) {
    case Way::Navigation:
        pressAlt(window, exercise == Exercise::Three ? Qt::Key_4 : Qt::Key_3);
        break;
    case Way::Close:
        pressAlt(window, Qt::Key_E);
        break;
    case Way::WindowManager:
        closeFromWindowManager(window);
        break;
    }
    if (action == Action::WrongAnswerByEnter)
        QTest::keyClick(answer, Qt::Key_Return);
    else
        pressAlt(window, Qt::Key_U);

    QCOMPARE(m_record.beeps, 0);
    QCOMPARE(m_record.shown.size(), std::size_t(0));
    settle();
    QVERIFY(!window);
    QCOMPARE(m_record.shown.size(), std::size_t(0));
    const QList<ui::ExerciseFrame *> shown = shownExercises();
    QCOMPARE(shown.size(), way == Way::Navigation ? 1 : 0);
    // The window made ahead was asked for from the main menu, which stays.
    QCOMPARE(bool(program().openMainMenu()), ahead || way != Way::Navigation);
}

void LeavingWindowsTest::twoNavigationsLeaveOneExerciseWindow_data()
{
    QTest::addColumn<int>("from"); // -1: the main menu
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<Qt::Key>("first");
    QTest::addColumn<Qt::Key>("second");
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<bool>("ahead");
    struct Row
    {
        const char *name;
        int from;
        bool byMouse;
        Qt::Key first;
        Qt::Key second;
        const char *opened;
    };
    const Row rows[] = {
        {"menu, Alt+1 and Alt+3", -1, false, Qt::Key_1, Qt::Key_3, "rivek::DrillWindow"},
        {"menu, Alt+4 and Alt+2", -1, false, Qt::Key_4, Qt::Key_2, "rivek::CommuteWindow"},
        {"menu, clicks on 3 and 1", -1, true, Qt::Key_3, Qt::Key_1, "rivek::DayOutWindow"},
        {"1, Alt+3 and Alt+4", int(Exercise::One), false, Qt::Key_3, Qt::Key_4,
         "rivek::DayOutWindow"},
        {"3, Alt+4 and Alt+1", int(Exercise::Three), false, Qt::Key_4, Qt::Key_1,
         "rivek::CommuteWindow"},
        {"4, Alt+3 and Alt+A", int(Exercise::Four), false, Qt::Key_3, Qt::Key_A,
         "rivek::DayOutWindow"},
    };
    for (const Row &row : rows) {
        for (const bool ahead : {false, true}) {
            QTest::addRow("%s%s", row.name, ahead ? ", windows made ahead" : "")
                << row.from << row.byMouse << row.first << row.second << QByteArray(row.opened)
                << ahead;
        }
    }
}

// Two ways out pressed in one go: the first one is taken, once.
void LeavingWindowsTest::twoNavigationsLeaveOneExerciseWindow()
{
    QFETCH(int, from);
    QFETCH(bool, byMouse);
    QFETCH(Qt::Key, first);
    QFETCH(Qt::Key, second);
    QFETCH(QByteArray, opened);
    QFETCH(bool, ahead);
    if (ahead)
        makeEveryWindowAhead();
    QWidget *window = nullptr;
    if (from < 0) {
        window = program().showMainMenu();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    } else {
        window = openActive(Exercise(from));
        QVERIFY(window);
    }
    if (byMouse) {
        const auto button = [window](Qt::Key key) {
            const char *name = key == Qt::Key_1 ? "Exercise1" : "Exercise3";
            return child<QAbstractButton>(window, QString::fromLatin1(name));
        };
        QAbstractButton *a = button(first);
        QAbstractButton *b = button(second);
        QTest::mouseClick(a, Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
    } else {
        pressAlt(window, first);
        pressAlt(window, second);
    }
    settle();
    const QList<ui::ExerciseFrame *> shown = shownExercises();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(QByteArray(shown.first()->metaObject()->className()), opened);
    QCOMPARE(program().openExercise(), shown.first());
}

// A message box keeps its window alive while it is open, even when something
// closes the window meanwhile; the window goes once the box is closed.
void LeavingWindowsTest::messageKeepsItsWindowUntilItCloses()
{
    QPointer<ui::ExerciseFrame> window = openActive(Exercise::One);
    QVERIFY(window);
    bool aliveInside = false;
    // Runs while the message is up. Closing alone would not prove much, as the deletion could
    // still be waiting, so the posted deletions are sent at once and the pointer is read after
    // that.
    m_record.whileShown = [&] {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveInside = bool(window);
    };
    window->howTo();
    // The flag starts as false, so this also fails when howTo() showed no message and the function
    // above never ran.
    QVERIFY(aliveInside);
    settle();
    QVERIFY(!window);
}

void LeavingWindowsTest::reopeningUnderAMessageShowsAnotherWindow_data()
{
    QTest::addColumn<bool>("ahead");
    QTest::addRow("made when asked for") << false;
    QTest::addRow("made ahead") << true;
}

// The exercise left while its message box is open and opened again from
// inside the box: the box keeps the window it belongs to, and the exercise
// comes up in another window, which stays once the box is closed.
void LeavingWindowsTest::reopeningUnderAMessageShowsAnotherWindow()
{
    QFETCH(bool, ahead);
    if (ahead)
        QVERIFY(!madeAhead(Exercise::Three).isEmpty());
    QPointer<ui::ExerciseFrame> window = openActive(Exercise::Three);
    QVERIFY(window);
    QPointer<ui::ExerciseFrame> reopened;
    m_record.whileShown = [&] {
        window->closeToMenu();
        reopened = open(Exercise::Three);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    window->howTo();
    QVERIFY(reopened && reopened != window);
    settle();
    QVERIFY(!window);
    QVERIFY(reopened && reopened->isVisible());
    QCOMPARE(program().openExercise(), reopened.data());
    QCOMPARE(shownExercises().size(), 1);
}

void LeavingWindowsTest::windowMadeAheadOpensAsANewOne_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addRow("1") << Exercise::One;
    QTest::addRow("2a") << Exercise::TwoA;
    QTest::addRow("3") << Exercise::Three;
    QTest::addRow("4") << Exercise::Four;
}

// A window made while the first one of its exercise was open comes up as a
// new one would: in its place, its run not started, the key hint hidden, the
// focus where a new window puts it, and "Hear the right answer" as the
// learner set it in the window before.
void LeavingWindowsTest::windowMadeAheadOpensAsANewOne()
{
    QFETCH(Exercise, exercise);
    ui::ExerciseFrame *first = openActive(exercise);
    QVERIFY(first);
    const QRect place = first->geometry();
    const QString focus = QApplication::focusWidget()->objectName();
    program().windowsAhead().makeNow();
    const QList<ui::ExerciseFrame *> waiting = waitingWindows(first->metaObject());
    QAction *hear = first->listening()->answersAction();
    QVERIFY(!hear->isChecked());
    hear->trigger();
    child<QPushButton>(first, "Start")->click();
    first->toggleChar();
    first->closeToMenu();
    settle();

    ui::ExerciseFrame *next = openActive(exercise);
    QVERIFY(waiting.contains(next));
    QCOMPARE(next->geometry(), place);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(next->keyHint()->isHidden());
    auto *start = child<QPushButton>(next, "Start");
    QVERIFY(start->isEnabled());
    QCOMPARE(start->text(), QStringLiteral("&Start"));
    QVERIFY(next->listening()->answersAction()->isChecked());
}

// The desktop's colours change while a window waits: the next opening
// shows one made in the new colours.
void LeavingWindowsTest::windowMadeAheadFollowsTheDesktopsColours()
{
    const QPalette before = QApplication::palette();
    const QList<ui::ExerciseFrame *> made = madeAhead(Exercise::Four);
    QCOMPARE(made.size(), 1);
    QPointer<ui::ExerciseFrame> waiting = made.first();
    QPalette darker = before;
    darker.setColor(QPalette::Button, Qt::darkGray);
    QApplication::setPalette(darker);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool stale = bool(waiting);
    program().windowsAhead().makeNow();
    ui::ExerciseFrame *next = open(Exercise::Four);
    const QColor button = next->menuBar()->palette().color(QPalette::Button);
    QApplication::setPalette(before);
    QVERIFY(!stale);
    QVERIFY(next->isVisible());
    QCOMPARE(button, QColor(Qt::darkGray));
}

void LeavingWindowsTest::emptyClipboardPasteChangesNothing_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("box"); // empty: the gap that has the focus
    QTest::addRow("1, transcript") << Exercise::One << "Transcript";
    QTest::addRow("1, answer") << Exercise::One << "Answer";
    QTest::addRow("1, before the gap") << Exercise::One << "BeforeGap";
    QTest::addRow("2a, answer") << Exercise::TwoA << "Answer";
    QTest::addRow("3, gap") << Exercise::Three << QString();
    QTest::addRow("4, gap") << Exercise::Four << QString();
}

// A clipboard that offers no format at all (after login, or once the program
// that copied has quit) pastes nothing anywhere.
void LeavingWindowsTest::emptyClipboardPasteChangesNothing()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, box);
    ui::ExerciseFrame *window = openActive(exercise);
    QVERIFY(window);
    // The gaps are reached through the focus the window sets when it opens; Start is not pressed
    // in this test.
    QWidget *target = box.isEmpty() ? QApplication::focusWidget() : child<QWidget>(window, box);
    QVERIFY(target && target->window() == window);
    target->setFocus();
    const auto textOf = [target] {
        // Covers the two kinds of box in the table. Anything that is not a QTextEdit is taken to
        // be a QLineEdit without a check, so a row with another kind of widget would need its own
        // branch.
        if (auto *edit = qobject_cast<QTextEdit *>(target))
            return edit->toPlainText();
        return qobject_cast<QLineEdit *>(target)->text();
    };
    const QString before = textOf();
    // A new QMimeData has no formats, which is different from a clipboard holding empty text. The
    // clipboard takes ownership of the object.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textOf(), before);
    QCOMPARE(m_record.shown.size(), std::size_t(0));
}

void LeavingWindowsTest::longPasteIsCut_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("transcript"); // else the box Start gives the focus
    QTest::addColumn<int>("limit");
    QTest::addRow("1, answer") << Exercise::One << false << ui::AnswerBox::maximumLength;
    QTest::addRow("3, gap") << Exercise::Three << false << ui::AnswerBox::maximumLength;
    QTest::addRow("1, transcript") << Exercise::One << true << ui::TextBox::maximumTyped;
}

// No answer is longer than a line: a huge paste is cut to what a box takes,
// and keys typed after it add nothing more. The transcript takes more, but
// not so much that every key would wait for it.
void LeavingWindowsTest::longPasteIsCut()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, transcript);
    QFETCH(int, limit);
    ui::ExerciseFrame *window = openActive(exercise);
    QVERIFY(window);
    child<QPushButton>(window, "Start")->click();
    QWidget *box = transcript ? child<QWidget>(window, "Transcript") : QApplication::focusWidget();
    QVERIFY(box);
    box->setFocus();
    const auto textOf = [box] {
        if (auto *edit = qobject_cast<QTextEdit *>(box))
            return edit->toPlainText();
        return qobject_cast<QLineEdit *>(box)->text();
    };
    // Text already in the line would use up part of the limit, and the paste would then add fewer
    // characters than the test counts.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->clear();
    // The paste has to be longer than the largest limit in the table, or nothing would be cut and
    // the size check would fail.
    QGuiApplication::clipboard()->setText(QString(40000, u'a'));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textOf().size(), limit);
    QTest::keyClicks(box, QStringLiteral("bbb"));
    // The box is full of a's, so a single b would show that a typed key was added or had replaced
    // something.
    QCOMPARE(textOf(), QString(limit, u'a'));
}

// Centred or not, a window's top-left corner stays on the screen, also when
// the window is larger than the screen (a large scale on a small screen).
void LeavingWindowsTest::windowsKeepTheirCornerOnScreen()
{
    // Compares the corner including the window frame with the screen's own origin, not with 0,
    // since a second screen can start elsewhere: on one starting at x = 1920, a window at 1900
    // fails. The right and bottom edges are left out, because a window larger than the screen must
    // overlap them.
    const auto onScreen = [](QWidget *w) {
        const QRect screen = w->screen()->geometry();
        const QPoint corner = w->frameGeometry().topLeft();
        return corner.x() >= screen.left() && corner.y() >= screen.top();
    };
    QWidget *menu = program().showMainMenu();
    QVERIFY2(onScreen(menu), "main menu");
    // 2a is not listed because it opens the same kind of window as 1. The class name in the check
    // tells which window failed.
    for (Exercise e : {Exercise::One, Exercise::Three, Exercise::Four}) {
        QWidget *w = open(e);
        QVERIFY2(onScreen(w), w->metaObject()->className());
    }
    program().showAboutFromMenu();
    QVERIFY2(onScreen(program().openAboutBox()), "About box");
}

RIVEK_WIDGET_TEST_MAIN(LeavingWindowsTest)
#include "tst_leavingwindows.moc"
