// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "accentbarfixture.h"
#include "controls/accentbar.h"
#include "controls/answerbox.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "widgettest.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <algorithm>

using namespace rivek;
using namespace widgettest;
using namespace accentbartest;

namespace {

QAccessibleInterface *spotInterface(ui::AccentBar *bar, int spot)
{
    return QAccessible::queryAccessibleInterface(bar)->child(spot);
}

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

// Where the key hint types: into the box being edited and nowhere else,
// nothing once its window is left or while a message box blocks it.
class AccentBarTargetTest : public QObject, private AccentBarFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpTestCase(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void onlyAnAnswerBoxOfTheWindowTakesTheLetter();
    void gapTakesTheLetterUnlessSolved();
    void letterGoesOnlyIntoTheBoxBeingEdited_data();
    void letterGoesOnlyIntoTheBoxBeingEdited();
    void leftWindowTakesNoLetter_data();
    void leftWindowTakesNoLetter();
};

// The boxes around the gap have no key map: they never take a letter from
// the bar, and before any answer box has had the focus, none does. A bar in
// a window without an answer box types nowhere and says so.
void AccentBarTargetTest::onlyAnAnswerBoxOfTheWindowTakesTheLetter()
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
void AccentBarTargetTest::gapTakesTheLetterUnlessSolved()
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

void AccentBarTargetTest::letterGoesOnlyIntoTheBoxBeingEdited_data()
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
void AccentBarTargetTest::letterGoesOnlyIntoTheBoxBeingEdited()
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

void AccentBarTargetTest::leftWindowTakesNoLetter_data()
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
void AccentBarTargetTest::leftWindowTakesNoLetter()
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

RIVEK_WIDGET_TEST_MAIN(AccentBarTargetTest)
#include "tst_accentbartarget.moc"
