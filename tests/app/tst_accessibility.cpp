// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/backdrop.h"
#include "app/mainmenu.h"
#include "controls/answerbox.h"
#include "controls/picturebox.h"
#include "controls/picturebutton.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "gapfill/dayoutstory.h"
#include "widgettest.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace rivek;
using namespace widgettest;

namespace {

// Opens the program's windows for real and checks what a keyboard user and a screen reader get:
// keys pressing buttons, accessible names, roles and descriptions, and the focus ring. The tests
// open a window through program(), find its controls by object name, act on them and compare.
// Tests with a _data function run once for each row, and strings in the row choose the window and
// the control. The windows belong to the one running program, so cleanup() closes them after each
// run, and the recorder is emptied before the next.
QAccessibleInterface *accessible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QWidget *shownWindow(const char *className)
{
    // Matches by the name in the meta-object, so the namespace belongs in it, as in
    // "rivek::MainMenu", and a subclass matches too. A window that was left can stay in the list,
    // hidden, until it is deleted, hence the test for visibility.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(className))
            return w;
    }
    return nullptr;
}

} // namespace

// What a keyboard and a screen reader get from every window.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test, so the recorder is installed a single time
    // and init() has only to empty it.
    void initTestCase()
    {
        widgettest::desktop();
        m_record.install();
    }
    void init() { m_record.clear(); }
    // Runs after every data row, also after a failed check, which returns from the test early and
    // leaves its window open.
    void cleanup() { closeAll(); }
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void controlsAreNamedForWhatTheyDo_data();
    void controlsAreNamedForWhatTheyDo();
    void gapNamesFollowTheSubject();
    void gapNamesFollowTheSolvedGaps();
    void pictureButtonsLookAsTheirPicture();
    void stripArrowsArePressedByKeys_data();
    void stripArrowsArePressedByKeys();
    void focusRingShowsOnlyWithTheFocus_data();
    void focusRingShowsOnlyWithTheFocus();

private:
    Recorder m_record;
};

void AccessibilityTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    // QFETCH needs the very type of the column, so the rows cast Qt::Key to int and the test casts
    // it back.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens"); // the class of the window then shown
    QTest::addRow("main menu, 1, Enter")
        << "menu"
        << "Exercise1" << int(Qt::Key_Return) << "rivek::DrillWindow";
    QTest::addRow("main menu, 3, keypad Enter")
        << "menu"
        << "Exercise3" << int(Qt::Key_Enter) << "rivek::DayOutWindow";
    QTest::addRow("main menu, 4, Space")
        << "menu"
        << "Exercise4" << int(Qt::Key_Space) << "rivek::CommuteWindow";
    // The empty last field means that only the leaving of the box is checked, not which window
    // shows afterwards.
    QTest::addRow("About box, OK, Enter") << "about"
                                          << "Ok" << int(Qt::Key_Return) << "";
    QTest::addRow("exercise 3, Close, Enter")
        << "story"
        << "Close" << int(Qt::Key_Return) << "rivek::MainMenu";
}

// Enter presses the button that has the focus, in every window, as Space does.
void AccessibilityTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, opens);
    QWidget *w = nullptr;
    if (window == QLatin1String("menu")) {
        w = program().showMainMenu();
    } else if (window == QLatin1String("about")) {
        program().aboutBoxClosed();
        program().showAboutFromMenu();
        w = program().openAboutBox();
    } else {
        // Any other name ends up here, so a new row with a new window name needs its own branch,
        // or it would test exercise 3.
        w = program().showDayOut();
    }
    // Qt gives a widget the focus only while its window is active. Without the wait, setFocus()
    // below would merely be remembered for later.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *target = w->findChild<QAbstractButton *>(button);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    // The key press may lead to the window's deletion. The guarded pointer then turns null instead
    // of dangling.
    QPointer<QWidget> guard = w;
    QTest::keyClick(target, Qt::Key(key));
    // No event loop runs inside a test function, so a pending deleteLater() has to be carried out
    // by hand before the guard is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Both endings count as left: deleted, or still there but hidden.
    QVERIFY2(!guard || !guard->isVisible(), "the window should have been left");
    if (!opens.isEmpty())
        QVERIFY2(shownWindow(opens.toLatin1().constData()), qPrintable(opens));
}

void AccessibilityTest::controlsAreNamedForWhatTheyDo_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // object name; empty: the window
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // checked where not empty
    // A row: the window, the control's object name (empty: the window), its
    // role, name and, where one is given, description.
    const auto row = [](const char *tag, const char *window, const char *control, int role,
                        const QString &name, const QString &description = {}) {
        // newRow() takes the tag as it stands, whereas addRow() would read it as a printf format.
        QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(control) << role
                           << name << description;
    };
    const int button = QAccessible::Button;
    const int graphic = QAccessible::Graphic;
    // The leading blanks are part of the expected name, as the comparison is exact.
    row("About box", "about", "", QAccessible::Dialog, "  About Rivek!");
    row("About box notebook", "about", "Notebook", button, "More information");
    row("About box emblem", "about", "Emblem", graphic, "Rivek! emblem");
    row("background", "backdrop", "", QAccessible::Window, "   R I V E K  !");
    // A button whose name is just a number says what it does in its description.
    row("menu 1", "menu", "Exercise1", button, "1",
        "Put in the right verb form. (Verbal prefixes and suffixes.)");
    row("menu 2b", "menu", "Exercise2b", button, "2b",
        "Fill in the gaps with the right verb form.");
    row("menu 4", "menu", "Exercise4", button, "4",
        "Put in the missing words, prefixes and/or suffixes.");
    row("go to 3", "drill", "GoTo3", button, "3",
        "Go to exercise 3: Fill in the gaps according to the pictures. "
        "(Verbal and adverbial suffixes)");
    row("go to 4", "story3", "GoTo4", button, "4",
        "Go to exercise 4: Put in the missing words, prefixes and/or suffixes.");
    row("left arrow", "story3", "Back", button, "Show the previous picture");
    row("right arrow", "story3", "On", button, "Show the next picture");
    row("strip, middle", "story3", "CurrentPicture", graphic,
        "Nine o'clock: Kati and Péter come out of their house");
    // The strip opens on its first picture, position 0, so the left frame has nothing to show and
    // its name has to say so.
    row("strip, left, empty", "story3", "PreviousPicture", graphic, "No previous picture");
    row("strip, right", "story3", "NextPicture", graphic,
        "Next picture: Kati and Péter go to the car and get in");
    // The number in a gap's name is its index plus one: Gap0 reads 1 and Gap35 reads 36. Of these
    // rows only the first gap's gives the total as well.
    row("first gap of 3", "story3", "Gap0", QAccessible::EditableText, "[gap] Kati és …, 1 of 36");
    row("gap 2 of 3", "story3", "Gap1", QAccessible::EditableText, "… és Péter [gap] a lakás …, 2");
    row("gap before a comma", "story3", "Gap4", QAccessible::EditableText,
        "… előtt beül [gap], és felmegy …, 5");
    row("last gap of 3", "story3", "Gap35", QAccessible::EditableText, "… 3 óra [gap], 36");
    row("gap 3 of 4, line break", "story4", "Gap2", QAccessible::EditableText,
        "… Sokat [gap], és sokat …, 3");
    row("fixed text, tidied", "story3", "Fixed9", QAccessible::EditableText, ", és");
    row("drill picture", "drill", "Picture", graphic, "Picture");
}

// Role, name and description a screen reader gets, control by control.
void AccessibilityTest::controlsAreNamedForWhatTheyDo()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget *w = nullptr;
    if (window == QLatin1String("about")) {
        program().startUp();
        w = program().openAboutBox();
    } else if (window == QLatin1String("backdrop")) {
        w = program().showBackdrop();
    } else if (window == QLatin1String("menu")) {
        w = program().showMainMenu();
    } else if (window == QLatin1String("drill")) {
        w = program().showDrill(DrillExercise::VerbForms);
    } else {
        // The two calls return pointers to different classes. Casting one to QWidget * gives the
        // conditional a common type.
        w = window == QLatin1String("story3") ? static_cast<QWidget *>(program().showDayOut())
                                              : program().showCommute();
    }
    // findChild() searches the whole tree below the window, so a control nested in a frame or
    // panel is found as well.
    QWidget *target = control.isEmpty() ? w : w->findChild<QWidget *>(control);
    QVERIFY2(target, qPrintable(control));
    QAccessibleInterface *iface = accessible(target);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A row without a description leaves it unchecked; it does not claim that there is none.
    if (!description.isEmpty())
        QCOMPARE(iface->text(QAccessible::Description), description);
    // An enabled button must offer the press action and a disabled one must not, so the two sides
    // are compared instead of just asking for the action.
    if (role == QAccessible::Button)
        QVERIFY(iface->actionInterface() &&
                iface->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()) == target->isEnabled());
}

// Start writes the subject into the story; the gaps beside it say so.
void AccessibilityTest::gapNamesFollowTheSubject()
{
    DayOutWindow *w = program().showDayOut();
    auto *subjects = w->findChild<QComboBox *>(QStringLiteral("Subject"));
    subjects->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it itself.
    Q_EMIT subjects->activated(1);
    w->findChild<QPushButton *>(QStringLiteral("Start"))->click();
    // Before Start this name reads "… és Péter [gap]", as the table above expects. Subject 1 puts
    // "én" in place of "Péter".
    QCOMPARE(w->gapBox(1)->accessibleName(), QStringLiteral("… és én [gap] a lakás …, 2"));
    QCOMPARE(w->fixedBox(0)->accessibleName(), QStringLiteral("Kati és én"));
}

// A right answer goes first in the name of the gap the focus moves to, alone
// where that name reads the solved gap, as solved.
void AccessibilityTest::gapNamesFollowTheSolvedGaps()
{
    DayOutWindow *w = program().showDayOut();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *subjects = w->findChild<QComboBox *>(QStringLiteral("Subject"));
    subjects->setCurrentIndex(1);
    Q_EMIT subjects->activated(1);
    auto *start = w->findChild<QPushButton *>(QStringLiteral("Start"));
    start->click();
    auto *next = w->findChild<QPushButton *>(QStringLiteral("Next"));
    w->gapBox(0)->setFocus(Qt::TabFocusReason);
    // Sets the whole answer at once, without key events. Next then checks it and moves the focus
    // on to gap 1.
    w->gapBox(0)->setText(QStringLiteral("Kilenckor"));
    next->click();
    // The words quoted before gap 1 reach back only to "és én", so the solved "Kilenckor" is not
    // among them and has to be said in front.
    QCOMPARE(w->gapBox(1)->accessibleName(),
             QStringLiteral("Right: Kilenckor. … és én [gap] a lakás …, 2"));
    w->gapBox(1)->setText(QStringLiteral("kilépünk"));
    next->click();
    // Here the quoted words already hold "kilépünk", so "Right:" alone goes in front and the
    // answer is not read twice.
    QCOMPARE(w->gapBox(2)->accessibleName(), QStringLiteral("Right: … én kilépünk [gap], 3"));
    QCOMPARE(w->gapBox(1)->accessibleName(),
             QStringLiteral("… és én [gap] a lakás …, 2")); // said once
}

// The arrows and the notebook are drawn as the pictures they were, not as
// buttons: the same pixels as a picture box with the same picture.
void AccessibilityTest::pictureButtonsLookAsTheirPicture()
{
    DayOutWindow *w = program().showDayOut();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    ui::PictureButton *arrow = w->onArrow();
    // The arrow's place is needed in window coordinates, because grabWindow() counts from the
    // window's corner, not from the arrow's parent.
    const QRect where(arrow->mapTo(w, QPoint()), arrow->size());
    // What the window shows on screen, not what the widget draws on its own.
    const auto shown = [w, where] {
        // Painting has to be finished and handed to the screen before the grab, or the picture
        // could still show the state before the last change.
        w->repaint();
        QCoreApplication::processEvents();
        return w->screen()
            ->grabWindow(w->winId(), where.x(), where.y(), where.width(), where.height())
            .toImage();
    };
    const QImage drawn = shown();
    arrow->hide();
    // The box gets the arrow's parent, so the same geometry puts it on the same spot, and the
    // parent deletes it with the window.
    auto *box = new ui::PictureBox(arrow->parentWidget());
    box->setStretch(true);
    box->setPicture(arrow->picture());
    box->setGeometry(arrow->geometry());
    // A child added to a window already on screen stays hidden until it is shown explicitly.
    box->show();
    QCOMPARE(drawn, shown());
    // Two blank grabs would be equal as well. A centre that differs from the corner proves that a
    // picture was drawn.
    QVERIFY(drawn.pixelColor(drawn.rect().center()) != drawn.pixelColor(0, 0));
}

void AccessibilityTest::stripArrowsArePressedByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("Space") << int(Qt::Key_Space);
    QTest::addRow("Enter") << int(Qt::Key_Return);
}

// The arrows are in the tab order, after the subject list, and step the strip
// by Space and Enter as by a click.
void AccessibilityTest::stripArrowsArePressedByKeys()
{
    QFETCH(int, key);
    DayOutWindow *w = program().showDayOut();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *subjects = w->findChild<QComboBox *>(QStringLiteral("Subject"));
    subjects->setFocus(Qt::TabFocusReason);
    QTest::keyClick(subjects, Qt::Key_Tab);
    // The back arrow takes the focus even though the strip is still on its first picture.
    QCOMPARE(QApplication::focusWidget(), w->backArrow());
    QTest::keyClick(w->backArrow(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->onArrow());
    QTest::keyClick(w->onArrow(), Qt::Key(key));
    QTest::keyClick(w->onArrow(), Qt::Key(key));
    // Two presses take the strip from position 0 to 2; the back arrow below takes it to 1.
    QCOMPARE(w->dayout().strip().position(), 2);
    QCOMPARE(w->stripFrame(StripFrame::Current)->accessibleName(),
             dayout::pictureText(2).toString());
    QTest::keyClick(w->onArrow(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(w->backArrow(), Qt::Key(key));
    QCOMPARE(w->dayout().strip().position(), 1);
    QCOMPARE(QApplication::focusWidget(), w->backArrow());
}

void AccessibilityTest::focusRingShowsOnlyWithTheFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("dark");
    QTest::addRow("go to 3, light") << "GoTo3" << false;
    QTest::addRow("go to 3, dark") << "GoTo3" << true;
    QTest::addRow("Start, dark") << "Start" << true;
    QTest::addRow("answer box") << "Answer" << false;
}

// A dark ring with a light one inside it marks the focused control, on a
// design colour or the system's, light or dark; without the focus the
// control looks as it did before.
void AccessibilityTest::focusRingShowsOnlyWithTheFocus()
{
    QFETCH(QString, control);
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    // The palette is changed before the window is opened, so the controls are created with the
    // dark colours.
    if (dark) {
        QPalette p = before;
        p.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        p.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
        p.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(p);
    }
    DrillWindow *w = program().showDrill(DrillExercise::VerbForms);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *target = w->findChild<QWidget *>(control);
    auto *elsewhere = w->findChild<QWidget *>(QStringLiteral("Close"));
    // The focus is parked on Close first, so that the first picture of the target is surely one
    // without the focus.
    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage unfocused = target->grab().toImage();
    target->setFocus(Qt::TabFocusReason);
    const QImage focused = target->grab().toImage();
    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage again = target->grab().toImage();
    // The palette holds for the whole application. It is put back before the comparisons, since a
    // failing one returns at once and would leave later tests dark.
    QApplication::setPalette(before);

    // The grabbed image counts device pixels, while the checks below use logical ones. At a ratio
    // of 2, an image 60 high has its middle at 60 / 2 / 2 = 15, which at() turns back into pixel
    // 30.
    const qreal ratio = focused.devicePixelRatio();
    const auto at = [&](int x, int y) { return focused.pixelColor(QPoint(x, y) * ratio); };
    QCOMPARE(at(0, focused.height() / ratio / 2), QColor(0x10, 0x10, 0x10));
    // Going inwards from the corner, the ring is still dark at 1 and light from 2, so a ring of
    // another width fails here.
    QCOMPARE(at(1, 1), QColor(0x10, 0x10, 0x10));
    QCOMPARE(at(2, 2), QColor(Qt::white));
    // Equal pixel for pixel: losing the focus must leave no trace of the ring.
    QCOMPARE(again, unfocused);
}

RIVEK_WIDGET_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
