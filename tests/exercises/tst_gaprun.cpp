// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/answerbox.h"
#include "controls/picturebox.h"
#include "controls/picturebutton.h"
#include "gapfill/dayoutstory.h"
#include "gapwindowtest.h"

#include <QAccessible>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>

using namespace gapwindowtest;

// The story windows driven by keys and clicks.
class GapRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        widgettest::desktop();
        m_record.install();
    }
    void init() { m_record.clear(); }
    void cleanup()
    {
        delete m_window;
        closeAll();
    }
    void firstGapHasTheFocusAndTabGoesOn_data();
    void firstGapHasTheFocusAndTabGoesOn();
    void keyboardAloneDoesTheStory_data();
    void keyboardAloneDoesTheStory();
    void messagesTellWhatHappened_data();
    void messagesTellWhatHappened();
    void stripFollowsClicksAndArrows();
    void stripStepSaysItsPicture();
    void subjectBoxSaysItsSubject_data();
    void subjectBoxSaysItsSubject();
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
        QCOMPARE(m_window->flow().target(),
                 dataOf(exercise).gaps[std::size_t(gap)].forms[0].toString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    if (exercise == 4) {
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
    for (int n = 0; n < subject; ++n)
        QTest::keyClick(subjects, Qt::Key_Down);
    QCOMPARE(m_window->flow().subject(), subject);
    auto *start = child<QPushButton>(m_window, QStringLiteral("Start"));
    QVERIFY(tabTo(start));
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), m_window->gapBox(0));

    // While the accomplished message is open the last gap is locked, but
    // the buttons are still those of the run.
    auto *next = child<QPushButton>(m_window, QStringLiteral("Next"));
    const int last = int(data.gaps.size()) - 1;
    QStringList whileShown;
    m_record.whileShown = [&] {
        whileShown << start->text() << QString::number(next->isEnabled())
                   << QString::number(m_window->gapBox(last)->isReadOnly());
    };
    for (int n = 0; n < int(data.gaps.size()); ++n) {
        ui::AnswerBox *box = m_window->gapBox(n);
        QCOMPARE(QApplication::focusWidget(), box);
        const GapEntry &entry = data.gaps[std::size_t(n)];
        QString form = entry.forms[std::size_t(subject)].toString();
        if (form.contains(u'-') || form.contains(u'0')) {
            QVERIFY(form.startsWith(box->text()));
            form = form.mid(box->text().size());
            QTest::keyClick(box, Qt::Key_End);
        } else {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        }
        QTest::keyClicks(box, keysFor(form));
        QCOMPARE(box->text(), entry.forms[std::size_t(subject)].toString());
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY2(box->isReadOnly(), qPrintable(QString::number(n)));
    }
    QCOMPARE(m_record.beeps, 0);
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].text, accomplishedText);
    QCOMPARE(m_record.shown[0].title, m_window->windowTitle());
    QCOMPARE(whileShown, (QStringList{"&Start", "1", "1"}));
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QVERIFY(!next->isEnabled() && !next->isDefault());
    QVERIFY(!child<QPushButton>(m_window, QStringLiteral("Solution"))->isEnabled());

    QVERIFY(tabTo(start));
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QVERIFY(next->isEnabled() && next->isDefault());
    for (int i = 0; i < int(data.gaps.size()); ++i) {
        const ui::AnswerBox *box = m_window->gapBox(i);
        QCOMPARE(box->text(), data.gaps[std::size_t(i)].base.toString());
        QVERIFY(!box->isReadOnly());
        QCOMPARE(bgr(box->palette().color(QPalette::Base)),
                 openColourOf(data.gaps[std::size_t(i)].kind));
        QCOMPARE(bgr(box->palette().color(QPalette::Text)), black);
    }
    QCOMPARE(QApplication::focusWidget(), m_window->gapBox(0));
}

void GapRunTest::messagesTellWhatHappened_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed"); // none: Solution instead of Next
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("shows");         // the gap, while the message is open
    QTest::addColumn<QStringList>("hungarian"); // the message's parts read as Hungarian
    QTest::addRow("3, wrong, squeezed before the message")
        << 3 << 0 << 2 << "a  ház" << wrongAnswerText << 1 << "a ház" << QStringList();
    QTest::addRow("3, wrong, the slip named under the message")
        << 3 << 0 << 2 << "a  lakás"
        << wrongAnswerText + lineBreak +
               QStringLiteral("\"a lakás\" still stands as given: put it in the form the "
                              "sentence needs.")
        << 1 << "a lakás" << QStringList{"a lakás"};
    QTest::addRow("4, advice under én") << 4 << 1 << 2 << "dolgozok" << commute::ikAdvice.toString()
                                        << 0 << "dolgozok" << QStringList();
    QTest::addRow("3, solution after a change of subject")
        << 3 << 1 << 1 << QString() << QStringLiteral("The correct solution is: kilépünk") << 0
        << "kilép" << QStringList{"kilépünk"};
}

// Each event has its message, titled with the window's caption: a wrong
// answer beeps first, and the gap shows its squeezed text while the message
// is open. Refusal and Solution give the gap the focus back; advice leaves
// the gap open.
void GapRunTest::messagesTellWhatHappened()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, beeps);
    QFETCH(QString, shows);
    QFETCH(QStringList, hungarian);
    m_window = open(exercise);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    child<QPushButton>(m_window, QStringLiteral("Start"))->click();
    auto *subjects = child<QComboBox>(m_window, QStringLiteral("Subject"));
    subjects->setCurrentIndex(subject);
    Q_EMIT subjects->activated(subject);
    ui::AnswerBox *box = m_window->gapBox(gap);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(m_window->flow().gap(), gap);

    QString shown;
    int beepsBefore = -1;
    m_record.whileShown = [&] {
        shown = box->text();
        beepsBefore = m_record.beeps;
    };
    if (typed.isEmpty()) {
        child<QPushButton>(m_window, QStringLiteral("Solution"))->click();
    } else {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, keysFor(typed));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].text, message);
    QCOMPARE(m_record.shown[0].title, m_window->windowTitle());
    QCOMPARE(m_record.shown[0].icon, MessageIcon::Exclamation);
    QCOMPARE(beepsBefore, beeps);
    QCOMPARE(m_record.beeps, beeps);
    QCOMPARE(shown, shows);
    QStringList marked;
    for (const auto &[start, end] : m_record.shown[0].hungarian)
        marked << message.mid(start, end - start);
    QCOMPARE(marked, hungarian);
    QVERIFY(!box->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), box);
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
    QCOMPARE(frames(), (QStringList{"", ":/story/strip00.png", ":/story/strip01.png"}));
    QTest::mouseClick(w->gapBox(34), Qt::LeftButton);
    QCOMPARE(frames(), (QStringList{":/story/strip10.png", ":/story/strip11.png", ""}));
    QTest::mouseClick(w->onArrow(), Qt::LeftButton);
    QCOMPARE(frames(),
             (QStringList{":/story/strip00.png", ":/story/strip01.png", ":/story/strip02.png"}));
    QTest::mouseClick(w->backArrow(), Qt::LeftButton);
    QTest::mouseClick(w->backArrow(), Qt::LeftButton);
    QCOMPARE(frames(), (QStringList{"", ":/story/strip00.png", ":/story/strip01.png"}));
    QCOMPARE(QApplication::focusWidget(), w->gapBox(34));
}

namespace {
QString spokenName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}
} // namespace

// Each step of the strip's arrows, from the keyboard, says the picture it
// steps to (at either end, the one it stays on). A gap's focus moves the
// strip too, but says nothing: the gap itself is read.
void GapRunTest::stripStepSaysItsPicture()
{
    auto *w = new DayOutWindow(program());
    m_window = w;
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *announcer = child<QWidget>(w, "Announcer");
    ShowCounter said;
    announcer->installEventFilter(&said);
    QTest::mouseClick(w->gapBox(34), Qt::LeftButton);
    QCOMPARE(said.shows, 0);

    const std::vector<std::pair<QWidget *, int>> steps{{w->onArrow(), 1},
                                                       {w->onArrow(), 2},
                                                       {w->backArrow(), 1},
                                                       {w->backArrow(), 0},
                                                       {w->backArrow(), 0}};
    for (const auto &[arrow, picture] : steps) {
        arrow->setFocus(Qt::TabFocusReason);
        QTest::keyClick(arrow, Qt::Key_Space);
        QCOMPARE(spokenName(announcer), dayout::pictureText(picture).toString());
    }
    QCOMPARE(said.shows, int(steps.size()));
}

void GapRunTest::subjectBoxSaysItsSubject_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 3") << 3;
    QTest::addRow("exercise 4") << 4;
}

// The subject box, "Ki?" by its label, reads the subject it shows as its
// value; the arrow keys that choose another in the closed box have it
// said, and stay silent where there is none further.
void GapRunTest::subjectBoxSaysItsSubject()
{
    QFETCH(int, exercise);
    m_window = open(exercise);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const auto &subjects = dataOf(exercise).subjects;
    auto *box = child<QComboBox>(m_window, "Subject");
    QAccessibleInterface *boxRead = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(boxRead->text(QAccessible::Value), subjects[0].toString());
    auto *announcer = child<QWidget>(m_window, "Announcer");
    ShowCounter said;
    announcer->installEventFilter(&said);

    box->setFocus(Qt::TabFocusReason);
    const std::vector<std::pair<Qt::Key, int>> keys{
        {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 0}};
    for (const auto &[key, subject] : keys) {
        QTest::keyClick(box, key);
        QCOMPARE(m_window->flow().subject(), subject);
        QCOMPARE(boxRead->text(QAccessible::Value), subjects[std::size_t(subject)].toString());
        QCOMPARE(spokenName(announcer), subjects[std::size_t(subject)].toString());
    }
    QCOMPARE(said.shows, int(keys.size()));
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(said.shows, int(keys.size()));
}

// "&4" of exercise 3 opens exercise 4 and closes exercise 3, and back.
void GapRunTest::navigationOpensTheOtherStory()
{
    auto *three = qobject_cast<DayOutWindow *>(program().showDayOut());
    QVERIFY(three);
    QCOMPARE(program().showDayOut(), three);
    QPointer<DayOutWindow> guard = three;
    three->goToButton(ui::GoTo::Exercise4)->click();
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

RIVEK_WIDGET_TEST_MAIN(GapRunTest)
#include "tst_gaprun.moc"
