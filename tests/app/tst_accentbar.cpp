// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/accentbar.h"
#include "controls/accentbaraccessible.h"
#include "controls/answerbox.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "gapfill/commutestory.h"
#include "gapfill/dayoutstory.h"
#include "shared/keymap.h"
#include "widgettest.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

using namespace rivek;
using namespace widgettest;

namespace {

// The spots of the hint in their order, their letters and capitals.
const QString smallLetters = QStringLiteral("áéíóöőúü-ű");
const QString capitals = QStringLiteral("ÁÉÍÓÖŐÚÜ-Ű");

void clickSpot(ui::AccentBar *bar, int spot, bool shift = false)
{
    QTest::mouseClick(bar, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier,
                      bar->spotRect(spot).center());
}

void hover(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// The bar's pixels, drawn as on screen.
QImage picture(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The columns where two pictures differ.
std::pair<int, int> differingColumns(const QImage &a, const QImage &b)
{
    int first = a.width();
    int last = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

QAccessibleInterface *spotInterface(ui::AccentBar *bar, int spot)
{
    return QAccessible::queryAccessibleInterface(bar)->child(spot);
}

// The bar of exercise 1 or 3, shown by Char.
ui::AccentBar *shownBar(int exercise)
{
    ui::ExerciseFrame *window =
        exercise == 1
            ? static_cast<ui::ExerciseFrame *>(program().showDrill(DrillExercise::VerbForms))
            : program().showDayOut();
    window->toggleChar();
    return window->keyHint();
}

// Keys as the learner presses them: to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// How the learner leaves the key hint after F6.
enum class Back
{
    Escape,
    Letter,
    KeyAgain
};

// Where the learner was before the key hint.
enum class Before
{
    DrillAnswer,   // the drill's answer box, then on to its buttons
    LockedAnswer,  // an answer box that takes no typing
    NoBoxYet,      // the drill before its answer box had the focus
    OpenGap,       // a story's open gap, then Shift+Tab
    SolvedGap,     // a story's solved gap, then Tab to the key hint
    EveryGapSolved // a story accomplished
};

// The objects under this one that say they have the focus.
int focusedObjects(QAccessibleInterface *node)
{
    int count = node->state().focused ? 1 : 0;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            count += focusedObjects(child);
    }
    return count;
}

// The texts of every answer box of a window.
QStringList boxTexts(QWidget *window)
{
    QStringList texts;
    for (const ui::AnswerBox *box : window->findChildren<ui::AnswerBox *>())
        texts.append(box->text());
    return texts;
}

enum class Way
{
    Close,
    WindowManager,
    Navigation,
    MessageOpen
};

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Back)

class AccentBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void barAtRestLooksLikeThePlainHint_data();
    void barAtRestLooksLikeThePlainHint();
    void spotsLieOverTheirLetters_data();
    void spotsLieOverTheirLetters();
    void clickTypesTheLetterAtTheCaret_data();
    void clickTypesTheLetterAtTheCaret();
    void onlyAnAnswerBoxOfTheWindowTakesTheLetter();
    void gapTakesTheLetterUnlessSolved();
    void letterGoesOnlyIntoTheBoxBeingEdited_data();
    void letterGoesOnlyIntoTheBoxBeingEdited();
    void keyboardReachesEveryLetter();
    void hyphenIsTwoKeysFromTheFirstLetter_data();
    void hyphenIsTwoKeysFromTheFirstLetter();
    void oneObjectHasTheFocusInTheBar();
    void screenReaderSeesNamedButtons();
    void leftWindowTakesNoLetter_data();
    void leftWindowTakesNoLetter();
    void keyHintKeyGoesThereAndBack_data();
    void keyHintKeyGoesThereAndBack();
    void hyphenGapIsFilledFromTheKeyboardAlone();

private:
    // Exercise 1 after Start, the key hint shown.
    bool openDrill();
    bool startDrill();

    Recorder m_record;
    QPointer<DrillWindow> m_drill;
    QPointer<DayOutWindow> m_story;
    ui::AnswerBox *m_answer = nullptr;
    ui::AccentBar *m_bar = nullptr;
};

void AccentBarTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
}

void AccentBarTest::init()
{
    m_answer = nullptr;
    m_bar = nullptr;
    program().aboutBoxClosed();
    program().showBackdrop();
}

void AccentBarTest::cleanup()
{
    closeAll();
    m_record.clear();
}

// Exercise 1's window, active, with its answer box and bar found. False
// (so the test stops at the call) if it did not come up.
bool AccentBarTest::openDrill()
{
    m_drill = program().showDrill(DrillExercise::VerbForms);
    m_drill->activateWindow();
    if (!QTest::qWaitForWindowActive(m_drill))
        return false;
    m_answer = child<ui::AnswerBox>(m_drill, "Answer");
    m_bar = m_drill->keyHint();
    return m_answer && m_bar;
}

// The same, started, with the bar shown and the answer box focused.
bool AccentBarTest::startDrill()
{
    if (!openDrill())
        return false;
    child<QPushButton>(m_drill, "Start")->click();
    m_drill->toggleChar();
    return m_bar->isVisible() && m_answer->hasFocus();
}

void AccentBarTest::barAtRestLooksLikeThePlainHint_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 1") << 1;
    QTest::addRow("exercise 3") << 3;
}

// Without the mouse over it or the keyboard in it, the bar is the label it
// was, pixel for pixel; over a letter it shows that the letter can be clicked.
void AccentBarTest::barAtRestLooksLikeThePlainHint()
{
    QFETCH(int, exercise);
    ui::AccentBar *bar = shownBar(exercise);
    // The label that stood there, beside it.
    auto *plain = new QLabel(bar->text(), bar->parentWidget());
    plain->setFrameShape(bar->frameShape());
    plain->setAlignment(bar->alignment());
    plain->setFont(bar->font());
    plain->setPalette(bar->palette());
    plain->setAutoFillBackground(bar->autoFillBackground());
    plain->setGeometry(bar->geometry());
    QCOMPARE(picture(bar), picture(plain));
    delete plain;
    const QImage atRest = picture(bar);

    hover(bar, bar->spotRect(3).center());
    QCOMPARE(bar->hoveredSpot(), 3);
    QCOMPARE(bar->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(picture(bar) != atRest);
    hover(bar, QPoint(2, 2)); // on the border, between no letters
    QCOMPARE(bar->hoveredSpot(), -1);
    QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(picture(bar), atRest);
}

void AccentBarTest::spotsLieOverTheirLetters_data()
{
    barAtRestLooksLikeThePlainHint_data();
}

// What the learner clicks is what they see: taking the accent off a spot's
// letter changes pixels inside that spot only. (The plain letter is as wide
// as the accented one, so the centred line does not move.)
void AccentBarTest::spotsLieOverTheirLetters()
{
    QFETCH(int, exercise);
    ui::AccentBar *bar = shownBar(exercise);
    const QString text = bar->text();
    const QImage shown = picture(bar);
    const std::vector<ui::AccentBar::Spot> spots = bar->spots();
    QCOMPARE(int(spots.size()), smallLetters.size());
    const QFontMetricsF metrics(bar->font(), bar);
    for (int spot = 0; spot < int(spots.size()); ++spot) {
        const int at = spots[std::size_t(spot)].position;
        QCOMPARE(text.at(at), smallLetters.at(spot));
        // A letter of the same width in its place: the base letter, or for
        // the hyphen any other of that width.
        QChar plainLetter = text.at(at).decompositionTag() == QChar::Canonical
                                ? text.at(at).decomposition().at(0)
                                : QChar(u'x');
        for (char16_t c = u'a'; c <= u'z' && metrics.horizontalAdvance(plainLetter) !=
                                                 metrics.horizontalAdvance(text.at(at));
             ++c)
            plainLetter = QChar(c);
        QCOMPARE(metrics.horizontalAdvance(plainLetter), metrics.horizontalAdvance(text.at(at)));
        QString changed = text;
        changed[at] = plainLetter;
        bar->setText(changed);
        const auto [first, last] = differingColumns(shown, picture(bar));
        bar->setText(text);
        const QRect rect = bar->spotRect(spot);
        QVERIFY2(first >= rect.left() && last <= rect.right() && first <= last,
                 qPrintable(QStringLiteral("%1: pixels %2..%3, spot %4..%5")
                                .arg(text.at(at))
                                .arg(first)
                                .arg(last)
                                .arg(rect.left())
                                .arg(rect.right())));
    }
}

void AccentBarTest::clickTypesTheLetterAtTheCaret_data()
{
    QTest::addColumn<int>("spot");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("letter");
    for (int spot = 0; spot < smallLetters.size(); ++spot) {
        const QString small = smallLetters.at(spot);
        if (small == u"-") {
            QTest::addRow("hyphen") << spot << false << small;
            continue;
        }
        QTest::addRow("%s", qPrintable(small)) << spot << false << small;
        QTest::addRow("Shift+click, %s", qPrintable(QString(capitals.at(spot))))
            << spot << true << QString(capitals.at(spot));
    }
}

// The letter goes in at the caret of the answer box that last had the
// focus, or over its selection, and the box has the focus again with the
// caret after the letter, as if the learner had typed it.
void AccentBarTest::clickTypesTheLetterAtTheCaret()
{
    QFETCH(int, spot);
    QFETCH(bool, shift);
    QFETCH(QString, letter);
    QVERIFY(startDrill());
    m_answer->setText(QStringLiteral("abcd"));
    m_answer->setCursorPosition(2);
    child<QTextEdit>(m_drill, "Transcript")->setFocus(Qt::MouseFocusReason);
    clickSpot(m_bar, spot, shift);
    QCOMPARE(m_answer->text(), "ab" + letter + "cd");
    QCOMPARE(QApplication::focusWidget(), m_answer);
    QCOMPARE(m_answer->cursorPosition(), 3);

    m_answer->setSelection(1, 3);
    clickSpot(m_bar, spot, shift);
    QCOMPARE(m_answer->text(), "a" + letter + "d");
    QCOMPARE(m_answer->cursorPosition(), 2);
    QVERIFY(!m_answer->hasSelectedText());
    QCOMPARE(QApplication::focusWidget(), m_answer);
}

// The boxes around the gap have no key map: they never take a letter from
// the bar, and before any answer box has had the focus, none does. A bar in
// a window without an answer box types nowhere and says so.
void AccentBarTest::onlyAnAnswerBoxOfTheWindowTakesTheLetter()
{
    QVERIFY(openDrill());
    m_drill->toggleChar();
    auto *before = child<ui::AnswerBox>(m_drill, "BeforeGap");
    const QString beforeText = before->text();
    clickSpot(m_bar, 0);
    QCOMPARE(m_answer->text(), QString());
    QVERIFY(!m_bar->lastAnswer());

    m_answer->setFocus();
    before->setFocus();
    clickSpot(m_bar, 1);
    QCOMPARE(m_answer->text(), QStringLiteral("é"));
    QCOMPARE(before->text(), beforeText);
    QCOMPARE(QApplication::focusWidget(), m_answer);

    QWidget bare;
    auto *bar = new ui::AccentBar(keyHintText(), &bare);
    bar->resize(m_bar->size());
    QSignalSpy chosen(bar, &ui::AccentBar::letterChosen);
    QSignalSpy news(bar, &ui::AccentBar::news);
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    m_answer->setFocus(); // an answer box, but another window's
    clickSpot(bar, 2);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(news.count(), 1);
    QVERIFY(!bar->lastAnswer());
    QCOMPARE(m_answer->text(), QStringLiteral("é"));
}

// An open gap takes the letter; a solved one is locked and takes nothing,
// as for a typed key. What the bar typed is checked as typed text is.
void AccentBarTest::gapTakesTheLetterUnlessSolved()
{
    m_story = program().showDayOut();
    m_story->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_story));
    m_bar = m_story->keyHint();
    m_story->toggleChar();
    child<QPushButton>(m_story, "Start")->click();
    ui::AnswerBox *first = m_story->gapBox(0);
    QVERIFY(first->hasFocus());
    QTest::keyClicks(first, QStringLiteral("kor"));
    child<QPushButton>(m_story, "Next")->click();
    QVERIFY(first->isReadOnly());

    first->setFocus(Qt::MouseFocusReason);
    clickSpot(m_bar, 0);
    QCOMPARE(first->text(), QStringLiteral("Kilenckor"));
    QCOMPARE(QApplication::focusWidget(), first);

    ui::AnswerBox *third = m_story->gapBox(2);
    third->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(third, Qt::Key_Backspace);
    QTest::keyClick(third, Qt::Key_Backspace);
    clickSpot(m_bar, 0);
    QTest::keyClicks(third, QStringLiteral("sb"));
    clickSpot(m_bar, 3);
    QTest::keyClicks(third, QStringLiteral("l"));
    QCOMPARE(third->text(), QStringLiteral("a lakásból"));
    QTest::keyClick(third, Qt::Key_Return);
    QCOMPARE(m_record.beeps, 0);
    QVERIFY(third->isReadOnly());

    // Char hides the bar under the focus: the focus goes back to the gap.
    ui::AnswerBox *typing = m_bar->lastAnswer();
    QVERIFY(typing);
    m_bar->setFocus(Qt::TabFocusReason);
    m_story->toggleChar();
    QCOMPARE(QApplication::focusWidget(), typing);
}

void AccentBarTest::letterGoesOnlyIntoTheBoxBeingEdited_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<bool>("typed");
    QTest::addRow("drill's answer box, the key hint by Tab") << Before::DrillAnswer << true;
    QTest::addRow("an answer box that takes no typing") << Before::LockedAnswer << false;
    QTest::addRow("no answer box had the focus") << Before::NoBoxYet << false;
    QTest::addRow("open gap, the key hint by Shift+Tab") << Before::OpenGap << true;
    QTest::addRow("solved gap, the key hint by Tab") << Before::SolvedGap << false;
    QTest::addRow("every gap solved") << Before::EveryGapSolved << false;
}

// A letter goes into the box being edited, or nowhere: never into a solved
// or locked box, nor past it into another. Where it has no box the bar says
// so, aloud and in place of its letters, keeps the focus, and F6 says so too.
void AccentBarTest::letterGoesOnlyIntoTheBoxBeingEdited()
{
    QFETCH(Before, before);
    QFETCH(bool, typed);
    ui::ExerciseFrame *window = nullptr;
    ui::AnswerBox *box = nullptr;
    const bool story = before == Before::OpenGap || before == Before::SolvedGap ||
                       before == Before::EveryGapSolved;
    if (story) {
        CommuteWindow *commute = program().showCommute();
        window = commute;
        commute->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(commute));
        child<QPushButton>(commute, "Start")->click();
        box = commute->gapBox(0);
        QCOMPARE(QApplication::focusWidget(), box);
        do {
            auto *gap = qobject_cast<ui::AnswerBox *>(QApplication::focusWidget());
            QVERIFY(gap);
            gap->setText(commute->flow().target());
            press(Qt::Key_Return);
        } while (before == Before::EveryGapSolved &&
                 commute->flow().phase() != GapFill::Phase::Accomplished);
        QVERIFY(box->isReadOnly());
        if (before == Before::OpenGap)
            box = commute->gapBox(1); // the next open gap has the focus
        else
            box->setFocus(Qt::TabFocusReason);
    } else {
        QVERIFY(before == Before::NoBoxYet ? openDrill() : startDrill());
        window = m_drill;
        box = m_answer;
        if (before == Before::LockedAnswer)
            m_answer->setReadOnly(true);
    }
    ui::AccentBar *bar = window->keyHint();
    if (!bar->isVisible())
        window->toggleChar();
    std::vector<QWidget *> focused;
    const QMetaObject::Connection follow =
        connect(qApp, &QApplication::focusChanged, this,
                [&](QWidget *, QWidget *now) { focused.push_back(now); });
    // In the drill, from Char, the tab stop before the bar.
    if (!story)
        child<QPushButton>(window, "Char")->setFocus(Qt::TabFocusReason);
    const Qt::Key walk = before == Before::OpenGap ? Qt::Key_Backtab : Qt::Key_Tab;
    for (int n = 0; n < 40 && QApplication::focusWidget() != bar; ++n)
        press(walk);
    disconnect(follow);
    QCOMPARE(QApplication::focusWidget(), bar);
    // No other box had the focus on the way.
    QVERIFY(std::none_of(focused.begin(), focused.end(), [&](QWidget *w) {
        auto *other = qobject_cast<ui::AnswerBox *>(w);
        return other && other->isKeyMapped() && other != box;
    }));

    QSignalSpy news(bar, &ui::AccentBar::news);
    const QStringList texts = boxTexts(window);
    const QString boxText = box->text();
    press(Qt::Key_Home);
    press(Qt::Key_Return);
    if (typed) {
        QCOMPARE(box->text(), boxText + smallLetters.at(0));
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(news.count(), 0);
        QVERIFY(bar->notice().isEmpty());
        return;
    }
    QCOMPARE(boxTexts(window), texts);
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(news.count(), 1);
    QVERIFY(!news.at(0).at(0).toString().isEmpty());
    QCOMPARE(bar->notice(), news.at(0).at(0).toString());
    const QImage withNotice = picture(bar);

    // Back where the learner was, F6 stays there and says so again.
    press(Qt::Key_Escape);
    QWidget *back = before == Before::NoBoxYet ? static_cast<QWidget *>(bar) : box;
    QCOMPARE(QApplication::focusWidget(), back);
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), back);
    QCOMPARE(news.count(), 2);
    QCOMPARE(boxTexts(window), texts);

    // The notice goes once there is a box to type into again.
    if (before == Before::LockedAnswer) {
        m_answer->setReadOnly(false);
        m_answer->setFocus();
        QVERIFY(bar->notice().isEmpty());
        QVERIFY(picture(bar) != withNotice);
    }
}

void AccentBarTest::hyphenIsTwoKeysFromTheFirstLetter_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addRow("Left twice, round from the first letter")
        << QList<Qt::Key>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Return};
    QTest::addRow("End, Left") << QList<Qt::Key>{Qt::Key_End, Qt::Key_Left, Qt::Key_Return};
    QTest::addRow("the hyphen's own key") << QList<Qt::Key>{Qt::Key_Minus};
}

// From the gap being typed, F6 and at most two keys reach the hyphen, which
// the key map takes over in a box; the next letter goes on after it.
void AccentBarTest::hyphenIsTwoKeysFromTheFirstLetter()
{
    QFETCH(QList<Qt::Key>, keys);
    CommuteWindow *story = program().showCommute();
    story->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(story));
    child<QPushButton>(story, "Start")->click();
    ui::AnswerBox *gap = story->gapBox(15);
    gap->setFocus(Qt::MouseFocusReason);
    gap->setText(QStringLiteral("A 6"));
    press(Qt::Key_F6);
    QCOMPARE(story->keyHint()->currentSpot(), 0);
    for (const Qt::Key key : keys)
        press(key);
    QCOMPARE(gap->text(), QStringLiteral("A 6-"));
    QCOMPARE(QApplication::focusWidget(), gap);
    press(Qt::Key_Minus); // in the gap, the key map's ü
    QCOMPARE(gap->text(), QStringLiteral("A 6-ü"));
}

// A screen reader meets one object with the focus in the key hint: the
// letter the keyboard is on, told once as the bar gets the focus and once
// for each arrow key; the bar itself never says it has the focus.
void AccentBarTest::oneObjectHasTheFocusInTheBar()
{
    QVERIFY(startDrill());
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_bar);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_drill);
    QCOMPARE(focusedObjects(window), 1);

    child<QPushButton>(m_drill, "Char")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_bar);
    QVERIFY(!bar->state().focused && bar->state().focusable);
    QVERIFY(bar->child(0)->state().focused);
    QCOMPARE(focusedObjects(window), 1);
    // Qt's own news of the bar's focus, as it sends it, goes out as the
    // letter's (Qt passes no news on here without a screen reader: the
    // end-to-end runs see it arrive); other news of the bar is its own.
    QAccessibleEvent news(m_bar, QAccessible::Focus);
    ui::tellBarFocusAsSpot(&news);
    QCOMPARE(news.accessibleInterface(), bar->child(0));
    QAccessibleEvent named(m_bar, QAccessible::NameChanged);
    ui::tellBarFocusAsSpot(&named);
    QCOMPARE(named.accessibleInterface(), bar);

    press(Qt::Key_Right);
    QVERIFY(bar->child(1)->state().focused);
    QCOMPARE(focusedObjects(window), 1);
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), m_answer);
    QCOMPARE(focusedObjects(window), 1);
}

// One tab stop for the bar; the arrow keys go from letter to letter, round
// from either end, Enter
// or Space types the current one (Shift the capital) and the focus goes
// back to the answer box.
void AccentBarTest::keyboardReachesEveryLetter()
{
    QVERIFY(startDrill());
    auto *charButton = child<QPushButton>(m_drill, "Char");
    charButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(charButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_bar);
    QTest::keyClick(m_bar, Qt::Key_Left); // round to the last
    QCOMPARE(m_bar->currentSpot(), smallLetters.size() - 1);
    QTest::keyClick(m_bar, Qt::Key_Right); // and back
    QTest::keyClick(m_bar, Qt::Key_Right);
    QTest::keyClick(m_bar, Qt::Key_Return);
    QCOMPARE(m_answer->text(), QStringLiteral("é"));
    QCOMPARE(QApplication::focusWidget(), m_answer);

    charButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(charButton, Qt::Key_Tab);
    QCOMPARE(m_bar->currentSpot(), 1);
    QTest::keyClick(m_bar, Qt::Key_End);
    QTest::keyClick(m_bar, Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyClick(m_bar, Qt::Key_Tab);
    QCOMPARE(m_answer->text(), QStringLiteral("éŰ"));

    // Char hides the bar under the focus: the focus goes back to the answer.
    m_bar->setFocus(Qt::TabFocusReason);
    m_drill->toggleChar();
    QCOMPARE(QApplication::focusWidget(), m_answer);
    m_drill->toggleChar();

    m_bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_bar, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != m_bar);
    m_drill->toggleChar();
    charButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(charButton, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != m_bar); // a hidden bar is no tab stop
}

// The bar reads as the hint it was; each of its spots is a button named for
// what it does, at its place on screen, and its press types the letter.
void AccentBarTest::screenReaderSeesNamedButtons()
{
    QVERIFY(startDrill());
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_bar);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StaticText);
    QCOMPARE(bar->text(QAccessible::Name), keyHintText());
    QCOMPARE(bar->childCount(), smallLetters.size());
    for (int spot = 0; spot < bar->childCount(); ++spot) {
        QAccessibleInterface *button = bar->child(spot);
        const QChar letter = smallLetters.at(spot);
        QVERIFY(button && button->isValid());
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), letter == u'-'
                                                      ? QStringLiteral("insert hyphen")
                                                      : QStringLiteral("insert ") + letter);
        QCOMPARE(button->parent(), bar);
        QCOMPARE(bar->indexOfChild(button), spot);
        QVERIFY(bar->rect().contains(button->rect()));
        QCOMPARE(bar->childAt(button->rect().center().x(), button->rect().center().y()), button);
        QVERIFY(!button->state().invisible && button->state().focusable);
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().size(), letter == u'-' ? 1 : 2);
    }

    m_answer->clear();
    bar->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    bar->child(5)->actionInterface()->doAction(ui::insertCapitalAction());
    bar->child(8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_answer->text(), QStringLiteral("öŐ-"));

    m_bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_bar, Qt::Key_Right);
    QCOMPARE(bar->focusChild(), bar->child(1));
    QVERIFY(bar->child(1)->state().focused && !bar->child(0)->state().focused);
    m_drill->toggleChar();
    QVERIFY(bar->child(1)->state().invisible);
}

void AccentBarTest::leftWindowTakesNoLetter_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("byScreenReader");
    QTest::addRow("Close, then a click") << Way::Close << false;
    QTest::addRow("window manager's close, then a click") << Way::WindowManager << false;
    QTest::addRow("Go to 3, then a screen reader's press") << Way::Navigation << true;
    QTest::addRow("window manager's close, then a screen reader's press")
        << Way::WindowManager << true;
    QTest::addRow("a message open, a screen reader's press") << Way::MessageOpen << true;
}

// A letter that reaches a window after it was left, or while its message
// box is open, types nothing, and the window still goes.
void AccentBarTest::leftWindowTakesNoLetter()
{
    QFETCH(Way, way);
    QFETCH(bool, byScreenReader);
    QVERIFY(startDrill());
    QPointer<ui::AccentBar> bar = m_bar;
    const auto press = [&] {
        if (byScreenReader)
            spotInterface(bar, 0)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        else
            clickSpot(bar, 0);
    };
    switch (way) {
    case Way::Close:
        child<QPushButton>(m_drill, "Close")->click();
        break;
    case Way::WindowManager: {
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::instance()->notify(m_drill->windowHandle(), &event);
        break;
    }
    case Way::Navigation:
        child<QPushButton>(m_drill, "GoTo3")->click();
        break;
    case Way::MessageOpen:
        m_record.whileShown = press;
        child<QPushButton>(m_drill, "Next")->click(); // an empty answer is wrong
        QCOMPARE(m_record.shown.size(), std::size_t(1));
        break;
    }
    if (way != Way::MessageOpen)
        press();
    QCOMPARE(m_answer->text(), QString());
    if (way == Way::MessageOpen)
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_drill && !bar);
}

void AccentBarTest::keyHintKeyGoesThereAndBack_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("gap"); // -1: exercise 1's answer box
    QTest::addColumn<bool>("hintShown");
    QTest::addColumn<Back>("back");
    QTest::addColumn<int>("spot");
    QTest::addColumn<bool>("capital");
    const int hyphen = int(smallLetters.indexOf(u'-'));
    QTest::addRow("4, first gap, Escape")
        << 4 << commute::data.firstGap << true << Back::Escape << 0 << false;
    QTest::addRow("4, hyphen gap, the hyphen")
        << 4 << 15 << true << Back::Letter << hyphen << false;
    QTest::addRow("4, hyphen gap, key hint hidden, F6 again")
        << 4 << 15 << false << Back::KeyAgain << 0 << false;
    QTest::addRow("4, last gap, a capital")
        << 4 << commute::gapCount - 1 << true << Back::Letter << 0 << true;
    QTest::addRow("3, middle gap, key hint hidden, Escape")
        << 3 << 20 << false << Back::Escape << 0 << false;
    QTest::addRow("1, answer box, ő") << 1 << -1 << true << Back::Letter << 5 << false;
}

// From the box being typed in, F6 goes straight to the key hint (showing it
// if it was hidden) and Escape, F6 or a letter straight back, twice over:
// no other box has the focus on the way, so the letter goes where the
// caret was and the gap being typed stays the current one.
void AccentBarTest::keyHintKeyGoesThereAndBack()
{
    QFETCH(int, exercise);
    QFETCH(int, gap);
    QFETCH(bool, hintShown);
    QFETCH(Back, back);
    QFETCH(int, spot);
    QFETCH(bool, capital);
    ui::ExerciseFrame *window = nullptr;
    ui::AnswerBox *box = nullptr;
    StoryWindow *story = nullptr;
    if (exercise == 1) {
        QVERIFY(openDrill());
        window = m_drill;
        box = m_answer;
    } else {
        story = exercise == 3 ? static_cast<StoryWindow *>(program().showDayOut())
                              : program().showCommute();
        window = story;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        box = story->gapBox(gap);
    }
    child<QPushButton>(window, "Start")->click();
    box->setFocus(Qt::MouseFocusReason);
    if (hintShown)
        window->toggleChar();
    ui::AccentBar *bar = window->keyHint();
    QCOMPARE(bar->isVisible(), hintShown);
    box->setText(QStringLiteral("A 6"));
    box->setCursorPosition(2);
    std::vector<QWidget *> focused;
    const QMetaObject::Connection follow =
        connect(qApp, &QApplication::focusChanged, this,
                [&](QWidget *, QWidget *now) { focused.push_back(now); });

    QString expected = box->text();
    int caret = 2;
    for (int round = 0; round < 2; ++round) {
        press(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->lastAnswer(), box);
        switch (back) {
        case Back::Escape:
            press(Qt::Key_Escape);
            break;
        case Back::KeyAgain:
            press(Qt::Key_F6);
            break;
        case Back::Letter:
            press(Qt::Key_Home);
            for (int n = 0; n < spot; ++n)
                press(Qt::Key_Right);
            press(Qt::Key_Return, capital ? Qt::ShiftModifier : Qt::NoModifier);
            expected.insert(caret++, bar->letterOf(spot, capital));
            break;
        }
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), expected);
        QCOMPARE(box->cursorPosition(), caret);
        if (story)
            QCOMPARE(story->flow().gap(), gap);
    }
    disconnect(follow);
    QVERIFY(std::all_of(focused.begin(), focused.end(),
                        [&](QWidget *w) { return w == bar || w == box; }));
}

// The gap with the hyphen, from the keyboard alone: typed up to the
// hyphen, the hyphen from the key hint, the rest typed, and Enter.
void AccentBarTest::hyphenGapIsFilledFromTheKeyboardAlone()
{
    CommuteWindow *story = program().showCommute();
    story->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(story));
    press(Qt::Key_Tab); // Start comes after the story's gaps
    for (int n = 0; n < 40 && QApplication::focusWidget() != child<QPushButton>(story, "Start");
         ++n)
        press(Qt::Key_Tab);
    press(Qt::Key_Space);
    ui::AnswerBox *hyphenGap = story->gapBox(15);
    for (int n = 0; n < 30 && QApplication::focusWidget() != hyphenGap; ++n)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), hyphenGap);
    for (int n = hyphenGap->text().size(); n > 0; --n)
        press(Qt::Key_Backspace);
    QTest::keyClicks(hyphenGap, QStringLiteral("A 6"));
    press(Qt::Key_F6);
    press(Qt::Key_End);
    press(Qt::Key_Left);
    press(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), keysFor(QStringLiteral("os villamosról")));
    QCOMPARE(hyphenGap->text(), QStringLiteral("A 6-os villamosról"));
    press(Qt::Key_Return);
    QCOMPARE(m_record.beeps, 0);
    QVERIFY(hyphenGap->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), story->gapBox(16));
}

RIVEK_WIDGET_TEST_MAIN(AccentBarTest)
#include "tst_accentbar.moc"
