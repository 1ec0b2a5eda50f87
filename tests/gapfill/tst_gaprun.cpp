// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapwindowtest.h"
#include "controls/answerbox.h"
#include "controls/picturebox.h"
#include "controls/picturebutton.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

using namespace gapwindowtest;

// The story windows driven by keys and clicks.
class GapRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once, before the first test function, so the recorder installed here
    // serves all rows and init only has to empty it.
    void initTestCase()
    {
        widgettest::desktop();
        m_record.install();
    }
    // Runs before every data row, not only every test function, so the counts of beeps and
    // messages checked at the end of a row belong to that row alone.
    void init() { m_record.clear(); }
    void cleanup()
    {
        // Runs after a failed row too, where the test returned early with its window still open.
        // The pointer is null when the window is already gone or, as in
        // navigationOpensTheOtherStory, was not set, and the delete then does nothing.
        delete m_window;
        closeAll();
    }
    void firstGapHasTheFocusAndTabGoesOn_data();
    void firstGapHasTheFocusAndTabGoesOn();
    void keyboardAloneDoesTheStory_data();
    void keyboardAloneDoesTheStory();
    void stripFollowsClicksAndArrows();
    void navigationOpensTheOtherStory();

private:
    Recorder m_record;
    QPointer<StoryWindow> m_window;
};

void GapRunTest::firstGapHasTheFocusAndTabGoesOn_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QList<int>>("order");
    QTest::addRow("exercise 3") << 3 << QList<int>{0, 1, 2};
    QTest::addRow("exercise 4, gap 0 last") << 4 << QList<int>{1, 2, 3};
}

// Shown, the window's first gap has the focus and is the current gap; Tab
// goes on through the gaps, and each gap's focus makes it the current one.
void GapRunTest::firstGapHasTheFocusAndTabGoesOn()
{
    QFETCH(int, exercise);
    QFETCH(QList<int>, order);
    m_window = open(exercise);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    for (const int gap : order) {
        QCOMPARE(QApplication::focusWidget(), m_window->gapBox(gap));
        QCOMPARE(m_window->flow().gap(), gap);
        // The subject list is untouched here, so the flow still aims at the forms of subject 0.
        QCOMPARE(m_window->flow().targets()[std::size_t(gap)],
                 dataOf(exercise).gaps[std::size_t(gap)].forms[0].toString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    if (exercise == 4) {
        // Jumping to gap 24 saves tabbing through the gaps before it; the one Tab from there must
        // reach gap 0, closing the order that began at gap 1.
        m_window->gapBox(24)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window->gapBox(24), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_window->gapBox(0));
    }
}

void GapRunTest::keyboardAloneDoesTheStory_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    QTest::addRow("exercise 3, Kati és te") << 3 << 2;
    QTest::addRow("exercise 4, én") << 4 << 1;
}

// With the keyboard alone: the subject, Start, then in each focused gap
// select all, type the US keys of the form (the hyphen and 0 give letters,
// so those forms keep the base form and get the ending), Enter. The
// accomplished message ends it; Restart reopens every gap in its colour.
void GapRunTest::keyboardAloneDoesTheStory()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    m_window = open(exercise);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const StoryData &data = dataOf(exercise);

    auto *subjects = child<QComboBox>(m_window, QStringLiteral("Subject"));
    QVERIFY(tabTo(subjects));
    // The list opens on entry 0 and each Down moves one entry on, so subject 2 takes two presses.
    for (int n = 0; n < subject; ++n)
        QTest::keyClick(subjects, Qt::Key_Down);
    QCOMPARE(m_window->flow().subject(), subject);
    auto *start = child<QPushButton>(m_window, QStringLiteral("Start"));
    QVERIFY(tabTo(start));
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), m_window->gapBox(0));

    for (int n = 0; n < int(data.gaps.size()); ++n) {
        // The box comes from the focus and not from its number, so the check of gap against n also
        // proves that Enter on a right answer moved the focus to the next gap.
        auto *box = qobject_cast<ui::AnswerBox *>(QApplication::focusWidget());
        QVERIFY(box);
        const int gap = box->property("gap").toInt();
        QCOMPARE(gap, n);
        const GapEntry &entry = data.gaps[std::size_t(gap)];
        QString form = entry.forms[std::size_t(subject)].toString();
        if (form.contains(u'-') || form.contains(u'0')) {
            QVERIFY(form.startsWith(box->text()));
            // Only what follows the text in the box is typed: with "a-b" in the box and the form
            // "a-bc", mid(3) leaves "c". End puts the cursor behind the old text and drops any
            // selection, which typing would otherwise replace.
            form = form.mid(box->text().size());
            QTest::keyClick(box, Qt::Key_End);
        } else {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        }
        QTest::keyClicks(box, keysFor(form));
        // Compared before Enter, so a wrong key mapping shows up as a wrong text and not as a
        // refused answer.
        QCOMPARE(box->text(), entry.forms[std::size_t(subject)].toString());
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY2(box->isReadOnly(), qPrintable(QString::number(gap)));
    }
    QCOMPARE(m_record.beeps, 0);
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].text, accomplishedText);
    QCOMPARE(m_record.shown[0].title, m_window->windowTitle());
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QVERIFY(!child<QPushButton>(m_window, QStringLiteral("Next"))->isEnabled());

    QVERIFY(tabTo(start));
    QTest::keyClick(start, Qt::Key_Return);
    for (int i = 0; i < int(data.gaps.size()); ++i) {
        const ui::AnswerBox *box = m_window->gapBox(i);
        QCOMPARE(box->text(), data.gaps[std::size_t(i)].base.toString());
        QVERIFY(!box->isReadOnly());
        QCOMPARE(bgr(box->palette().color(QPalette::Base)), data.gaps[std::size_t(i)].colour);
        QCOMPARE(bgr(box->palette().color(QPalette::Text)), black);
    }
    QCOMPARE(QApplication::focusWidget(), m_window->gapBox(0));
}

// Clicking a gap moves the strip to its picture; the arrows step from their
// own position.
void GapRunTest::stripFollowsClicksAndArrows()
{
    auto *w = new DayOutWindow(program());
    m_window = w;
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const auto frames = [w] {
        return QStringList{w->stripFrame(StripFrame::Previous)->picture(),
                           w->stripFrame(StripFrame::Current)->picture(),
                           w->stripFrame(StripFrame::Following)->picture()};
    };
    QCOMPARE(frames(), (QStringList{"", ":/story/strip00.svg", ":/story/strip01.svg"}));
    QTest::mouseClick(w->gapBox(34), Qt::LeftButton);
    // Gap 34 belongs to strip11, the last picture, so the frame after it is empty.
    QCOMPARE(frames(), (QStringList{":/story/strip10.svg", ":/story/strip11.svg", ""}));
    QTest::mouseClick(w->onArrow(), Qt::LeftButton);
    // The step starts from the arrows' own position, still strip00, and ends at strip01; a step
    // counted from the clicked gap would have started at strip11.
    QCOMPARE(frames(),
             (QStringList{":/story/strip00.svg", ":/story/strip01.svg", ":/story/strip02.svg"}));
    QTest::mouseClick(w->backArrow(), Qt::LeftButton);
    // One click leads from strip01 back to strip00; the second has no picture before it and must
    // leave the strip there.
    QTest::mouseClick(w->backArrow(), Qt::LeftButton);
    QCOMPARE(frames(), (QStringList{"", ":/story/strip00.svg", ":/story/strip01.svg"}));
    QCOMPARE(QApplication::focusWidget(), w->gapBox(34));
}

// "&4" of exercise 3 opens exercise 4 and closes exercise 3, and back.
void GapRunTest::navigationOpensTheOtherStory()
{
    auto *three = qobject_cast<DayOutWindow *>(program().showDayOut());
    QVERIFY(three);
    QCOMPARE(program().showDayOut(), three);
    QPointer<DayOutWindow> guard = three;
    three->goToButton(ui::GoTo::Exercise4)->click();
    // The deletion of the closed window is only posted and no event loop runs here, so the event
    // is delivered by hand before guard is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    auto *four = qobject_cast<CommuteWindow *>(program().openCommute());
    QVERIFY(four && four->isVisible());
    QVERIFY(!program().openDayOut());
    four->goToButton(ui::GoTo::Exercise3)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(qobject_cast<DayOutWindow *>(program().openDayOut()));
    QVERIFY(!program().openCommute());
}

QTEST_MAIN(GapRunTest)
#include "tst_gaprun.moc"
