// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/answerbox.h"
#include "app/picturebox.h"
#include "app/ui.h"
#include "app/windows.h"
#include "gapfill/r08d3.h"
#include "gapfill/r08d4.h"
#include "gapfill/story3.h"
#include "gapfill/story4.h"
#include "shared/globals.h"
#include "shared/keymap.h"
#include "shared/placement.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace rivek;

namespace {

struct Shown
{
    MessageIcon icon;
    QString title;
    QString text;
};

// The search goes through all descendants and needs both the object name and the type to match;
// otherwise the result is null. The tests therefore depend on the object names the windows give
// their controls.
template <typename T> T *child(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

QRect pixels(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Red goes into the lowest byte and blue into the third: pure red gives 0x0000FF, pure blue
// 0xFF0000. Alpha is dropped, so a result is at most 0xFFFFFF.
BgrColour bgrOf(const QColor &c)
{
    return BgrColour(c.red()) | BgrColour(c.green()) << 8 | BgrColour(c.blue()) << 16;
}

// The open colour of a kind as the colour table gives it.
BgrColour openColourOf(QStringView kind)
{
    // Entry 0 serves h, entry 4 al, and entry 6 every other kind, a misspelt one included.
    const int at = kind == u"h" ? 0 : kind == u"al" ? 4 : 6;
    // The fallback is larger than anything bgrOf can return, so a table entry that cannot be read
    // makes the comparison fail instead of matching some colour.
    return colourFromText(gapcolours[std::size_t(at)]).value_or(0xFFFFFFFF);
}

// The keys a US keyboard needs for a text: the accented letters through the key map.
QString keysFor(const QString &text)
{
    QString keys;
    for (const QChar c : text) {
        QChar key = c;
        // The map is read backwards, from the letter to the key typed for it. A character without
        // a pair stays as it is; the loop does not stop at a match, so with two pairs for one
        // letter the later one counts.
        for (const KeyPair &pair : keymap) {
            if (pair.letter == c.unicode())
                key = QChar(pair.typed);
        }
        keys.append(key);
    }
    return keys;
}

// Tab until the widget has the focus.
bool tabTo(QWidget *target)
{
    // The limit ends the loop when Tab does not reach the target, and the caller gets false. Each
    // Tab goes to the widget that has the focus at that moment; with the target focused already no
    // key is sent.
    for (int n = 0; n < 60 && QApplication::focusWidget() != target; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

GapWindow *open(int exercise)
{
    // The two window classes are different pointer types, so one branch is cast to the base to
    // give the conditional a common type. Any number but 3 opens exercise 4. The caller must take
    // the window over; the tests keep it in m_window, which cleanup deletes.
    return exercise == 3 ? static_cast<GapWindow *>(new r08d3) : new r08d4;
}

const StoryData &dataOf(int exercise)
{
    // Goes with open and splits the numbers the same way, so passing one exercise to both gives a
    // window and the table it is checked against.
    return exercise == 3 ? story3::data : story4::data;
}

} // namespace

// QtTest runs the private slots in the order they are declared, takes the rows of a test from the
// slot with the same name plus _data, and calls initTestCase, init and cleanup by name around
// them.
class GapWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void gapsOpenInTheColourOfTheirKind_data();
    void gapsOpenInTheColourOfTheirKind();
    void fixedBoxesKeepTheLineBreakUnshown_data();
    void fixedBoxesKeepTheLineBreakUnshown();
    void windowControlsStandAsDesigned_data();
    void windowControlsStandAsDesigned();
    void firstGapHasTheFocusAndTabGoesOn_data();
    void firstGapHasTheFocusAndTabGoesOn();
    void keyboardAloneDoesTheStory_data();
    void keyboardAloneDoesTheStory();
    void stripFollowsClicksAndArrows();
    void navigationOpensTheOtherStory();

private:
    std::vector<Shown> m_shown;
    int m_beeps = 0;
    // A QPointer turns null when its window is destroyed elsewhere, so cleanup cannot delete a
    // window twice.
    QPointer<GapWindow> m_window;
};

void GapWindowsTest::initTestCase()
{
    ui::initialise();
    // The handlers are set once and capture this, writing into members that init empties before
    // each row. The message handler returns at once, so a message does not wait for a click in the
    // middle of a test.
    ui::setMessageHandler(
        [this](QWidget *, MessageIcon icon, const QString &title, const QString &text) {
            m_shown.push_back({icon, title, text});
        });
    ui::setBeepHandler([this] { ++m_beeps; });
}

void GapWindowsTest::init()
{
    m_shown.clear();
    m_beeps = 0;
}

void GapWindowsTest::cleanup()
{
    delete m_window;
    // Catches windows that m_window does not hold, such as those navigationOpensTheOtherStory
    // opens. With deleteLater the list stays valid while it is walked, even if one window would
    // take another with it.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->deleteLater();
    // No event loop runs between tests, so the posted deletions are carried out here; otherwise
    // old windows could last into the next row and take the focus.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GapWindowsTest::gapsOpenInTheColourOfTheirKind_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("r08d3") << 3;
    QTest::addRow("r08d4") << 4;
}

// Every gap opens editable, black on the colour-table colour of its kind,
// at its place, with its text at load: the flow reads the kind back from
// that colour.
void GapWindowsTest::gapsOpenInTheColourOfTheirKind()
{
    QFETCH(int, exercise);
    m_window = open(exercise);
    const StoryData &data = dataOf(exercise);
    for (int i = 0; i < int(data.gaps.size()); ++i) {
        const GapEntry &entry = data.gaps[std::size_t(i)];
        auto *box = child<ui::AnswerBox>(m_window, QStringLiteral("Text1_%1").arg(i));
        QVERIFY2(box, qPrintable(QString::number(i)));
        QCOMPARE(box->accessibleName(), QStringLiteral("Gap %1").arg(i));
        // atLoad is the text of a freshly opened window; after Restart the gaps hold base instead,
        // which keyboardAloneDoesTheStory checks.
        QCOMPARE(box->text(), entry.atLoad.toString());
        // The key map has to be on, since keysFor gives the plain keys and relies on the box to
        // turn them into accented letters.
        QVERIFY(!box->isReadOnly() && box->isKeyMapped());
        QCOMPARE(bgrOf(box->palette().color(QPalette::Base)), openColourOf(entry.kind));
        QCOMPARE(bgrOf(box->palette().color(QPalette::Text)), black);
        QCOMPARE(box->geometry(), pixels(entry.left, entry.top, entry.width, 405));
        QCOMPARE(box->font().family(),
                 entry.msSerif ? QStringLiteral("MS Serif") : QStringLiteral("Times New Roman"));
        QVERIFY(box->font().bold() && box->font().pointSizeF() == 12.0);
        QCOMPARE(kindOfOpenColour(m_window->gapLook(i).background), entry.kind);
    }
    // Numbers start at 0, so the gap count itself is the first number past the end. Asking for a
    // QWidget catches a stray control of any type.
    QVERIFY(!child<QWidget>(m_window, QStringLiteral("Text1_%1").arg(data.gaps.size())));
}

void GapWindowsTest::fixedBoxesKeepTheLineBreakUnshown_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("holds");
    QTest::addColumn<bool>("alignLeft");
    QTest::addRow("3, Text2(1), left-aligned") << 3 << 1 << " . A ház előtt"
                                               << " . A ház előtt" << true;
    QTest::addRow("3, Text2(11)") << 3 << 11 << ",  de Péter inkább"
                                  << ",  de Péter inkább" << false;
    // The two rows ending in a line break, this one and Text2(0) of exercise 4, are where the
    // shown and the held text differ; in the others both are the same.
    QTest::addRow("3, Text2(19)") << 3 << 19 << "."
                                  << ".\r\n"
                                  << false;
    QTest::addRow("4, Text2(0)") << 4 << 0 << "Nagy János"
                                 << "Nagy János\r\n"
                                 << false;
    QTest::addRow("4, Text2(2), left-aligned") << 4 << 2 << ".   Sokat"
                                               << ".   Sokat" << true;
    QTest::addRow("4, Text2(8)") << 4 << 8 << " ,"
                                 << " ," << false;
}

// A fixed box reads as plain text: read-only, borderless, on the window's
// colour, out of the tab order; a line break it holds is kept, not shown.
void GapWindowsTest::fixedBoxesKeepTheLineBreakUnshown()
{
    QFETCH(int, exercise);
    QFETCH(int, box);
    QFETCH(QString, shows);
    QFETCH(QString, holds);
    QFETCH(bool, alignLeft);
    m_window = open(exercise);
    QLineEdit *fixed = m_window->fixedBox(box);
    QVERIFY(fixed);
    QCOMPARE(fixed->objectName(), QStringLiteral("Text2_%1").arg(box));
    QCOMPARE(fixed->text(), shows);
    // The full text comes from the window and not from the line edit, whose text is without the
    // break.
    QCOMPARE(m_window->fixedText(box), holds);
    QVERIFY(fixed->isReadOnly() && !fixed->hasFrame());
    QCOMPARE(fixed->focusPolicy(), Qt::NoFocus);
    QCOMPARE(bgrOf(fixed->palette().color(QPalette::Base)), BgrColour(0xF0F0F0));
    QCOMPARE(bool(fixed->alignment() & Qt::AlignLeft), alignLeft);
}

void GapWindowsTest::windowControlsStandAsDesigned_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<QRect>("next");
    QTest::addColumn<QRect>("combo");
    QTest::addColumn<QString>("disabledNav");
    QTest::addColumn<QString>("enabledNav");
    QTest::addRow("r08d3") << 3 << QStringList{"Kati és Péter", "Kati és én", "Kati és te"}
                           << pixels(7800, 4920, 1095, 375) << pixels(720, 1320, 2175, 420)
                           << "Command11"
                           << "Command12";
    // The rows swap Command11 and Command12: the button disabled in one exercise is the enabled
    // one in the other.
    QTest::addRow("r08d4") << 4 << QStringList{"Nagy János", "én", "te"}
                           << pixels(7680, 4920, 1095, 375) << pixels(3960, 120, 2295, 420)
                           << "Command12"
                           << "Command11";
}

// Caption, subject list, headings and buttons as the window loads.
void GapWindowsTest::windowControlsStandAsDesigned()
{
    QFETCH(int, exercise);
    QFETCH(QStringList, subjects);
    QFETCH(QRect, next);
    QFETCH(QRect, combo);
    QFETCH(QString, disabledNav);
    QFETCH(QString, enabledNav);
    m_window = open(exercise);
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("  Rivek!   ---   8. lecke: %1.").arg(exercise));

    auto *combo1 = child<QComboBox>(m_window, QStringLiteral("Combo1"));
    QVERIFY(combo1 && !combo1->isEditable());
    QStringList entries;
    for (int i = 0; i < combo1->count(); ++i)
        entries.append(combo1->itemText(i));
    QCOMPARE(entries, subjects);
    QCOMPARE(combo1->currentIndex(), 0);
    QCOMPARE(combo1->geometry(), combo);
    QCOMPARE(child<QLabel>(m_window, QStringLiteral("Label1"))->text(), QStringLiteral("Ki?"));
    QCOMPARE(child<QLabel>(m_window, QStringLiteral("Label2_0"))->text(),
             dataOf(exercise).heading.toString());

    auto *command2 = child<QPushButton>(m_window, QStringLiteral("Command2"));
    QVERIFY(command2->isDefault() && !command2->isEnabled());
    QCOMPARE(command2->geometry(), next);
    QVERIFY(!child<QPushButton>(m_window, QStringLiteral("Command4"))->isEnabled());
    QCOMPARE(child<QPushButton>(m_window, QStringLiteral("Command1"))->text(),
             QStringLiteral("&Start"));
    QVERIFY(!child<QPushButton>(m_window, disabledNav)->isEnabled());
    QVERIFY(child<QPushButton>(m_window, enabledNav)->isEnabled());
    QVERIFY(!child<QPushButton>(m_window, QStringLiteral("Command7"))->isEnabled());
    QVERIFY(child<QPushButton>(m_window, QStringLiteral("Command10")));
    // The window is not shown in this test, so isVisible would be false for every control;
    // isHidden picks out one that would stay hidden when the window is shown.
    QVERIFY(child<QLabel>(m_window, QStringLiteral("Label3"))->isHidden());
}

void GapWindowsTest::firstGapHasTheFocusAndTabGoesOn_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QList<int>>("order");
    QTest::addRow("r08d3") << 3 << QList<int>{0, 1, 2};
    QTest::addRow("r08d4, gap 0 last") << 4 << QList<int>{1, 2, 3};
}

// Shown, the window's first gap has the focus and is the current gap; Tab
// goes on through the gaps, and each gap's focus makes it the current one.
void GapWindowsTest::firstGapHasTheFocusAndTabGoesOn()
{
    QFETCH(int, exercise);
    QFETCH(QList<int>, order);
    m_window = open(exercise);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    for (const int gap : order) {
        QCOMPARE(QApplication::focusWidget(), m_window->gapBox(gap));
        QCOMPARE(m_window->flow().gap(), gap);
        QCOMPARE(m_window->flow().target()[std::size_t(gap)],
                 dataOf(exercise).gaps[std::size_t(gap)].forms[0].toString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    if (exercise == 4) {
        m_window->gapBox(24)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window->gapBox(24), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_window->gapBox(0));
    }
}

void GapWindowsTest::keyboardAloneDoesTheStory_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    // Both rows choose a subject other than 0, so the list has to be moved and the expected forms
    // are not those the window starts with.
    QTest::addRow("r08d3, Kati és te") << 3 << 2;
    QTest::addRow("r08d4, én") << 4 << 1;
}

// With the keyboard alone: the subject, Start, then in each focused gap
// select all, type the US keys of the form (the hyphen and 0 give letters,
// so those forms keep the base form and get the ending), Enter. The
// accomplished message ends it; Restart reopens every gap in its colour.
void GapWindowsTest::keyboardAloneDoesTheStory()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    m_window = open(exercise);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const StoryData &data = dataOf(exercise);

    auto *combo1 = child<QComboBox>(m_window, QStringLiteral("Combo1"));
    QVERIFY(tabTo(combo1));
    for (int n = 0; n < subject; ++n)
        QTest::keyClick(combo1, Qt::Key_Down);
    QCOMPARE(m_window->flow().subject(), subject);
    auto *command1 = child<QPushButton>(m_window, QStringLiteral("Command1"));
    QVERIFY(tabTo(command1));
    QTest::keyClick(command1, Qt::Key_Return);
    // Start puts the focus on gap 0 in exercise 4 as well, though Tab reaches that gap last. The
    // loop below relies on it, counting from 0.
    QCOMPARE(QApplication::focusWidget(), m_window->gapBox(0));

    for (int n = 0; n < int(data.gaps.size()); ++n) {
        auto *box = qobject_cast<ui::AnswerBox *>(QApplication::focusWidget());
        QVERIFY(box);
        const int gap = box->property("gap").toInt();
        QCOMPARE(gap, n);
        const GapEntry &entry = data.gaps[std::size_t(gap)];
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
        // Read-only is the sign that the answer was accepted; on failure the gap number is
        // printed.
        QVERIFY2(box->isReadOnly(), qPrintable(QString::number(gap)));
    }
    QCOMPARE(m_beeps, 0);
    QCOMPARE(m_shown.size(), std::size_t(1));
    QCOMPARE(m_shown[0].text, donetext);
    QCOMPARE(m_shown[0].title, m_window->windowTitle());
    QCOMPARE(command1->text(), QStringLiteral("&Restart"));
    QVERIFY(!child<QPushButton>(m_window, QStringLiteral("Command2"))->isEnabled());

    QVERIFY(tabTo(command1));
    QTest::keyClick(command1, Qt::Key_Return);
    for (int i = 0; i < int(data.gaps.size()); ++i) {
        const ui::AnswerBox *box = m_window->gapBox(i);
        QCOMPARE(box->text(), data.gaps[std::size_t(i)].base.toString());
        QVERIFY(!box->isReadOnly());
        QCOMPARE(bgrOf(box->palette().color(QPalette::Base)), data.gaps[std::size_t(i)].colour);
        QCOMPARE(bgrOf(box->palette().color(QPalette::Text)), black);
    }
    QCOMPARE(QApplication::focusWidget(), m_window->gapBox(0));
}

// Clicking a gap moves the strip to its picture; the arrows step from their
// own position.
void GapWindowsTest::stripFollowsClicksAndArrows()
{
    // w keeps the derived type for strip, image4 and image5; m_window holds the same window so
    // that cleanup deletes it.
    auto *w = new r08d3;
    m_window = w;
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const auto frames = [w] {
        return QStringList{w->strip(StripFrame::Image1)->picture(),
                           w->strip(StripFrame::Image2)->picture(),
                           w->strip(StripFrame::Image3)->picture()};
    };
    QCOMPARE(frames(), (QStringList{"", ":/story/strip00.svg", ":/story/strip01.svg"}));
    QTest::mouseClick(w->gapBox(34), Qt::LeftButton);
    QCOMPARE(frames(), (QStringList{":/story/strip10.svg", ":/story/strip11.svg", ""}));
    QTest::mouseClick(w->image5(), Qt::LeftButton);
    QCOMPARE(frames(),
             (QStringList{":/story/strip00.svg", ":/story/strip01.svg", ":/story/strip02.svg"}));
    QTest::mouseClick(w->image4(), Qt::LeftButton);
    QTest::mouseClick(w->image4(), Qt::LeftButton);
    QCOMPARE(frames(), (QStringList{"", ":/story/strip00.svg", ":/story/strip01.svg"}));
    // The arrows leave the focus alone: it stays in the gap clicked last.
    QCOMPARE(QApplication::focusWidget(), w->gapBox(34));
}

// "&4" of exercise 3 opens exercise 4 and closes exercise 3, and back.
void GapWindowsTest::navigationOpensTheOtherStory()
{
    auto *three = qobject_cast<r08d3 *>(windows::showR08d3());
    QVERIFY(three);
    QCOMPARE(windows::showR08d3(), three);
    // three no longer points to a window once that is deleted; guard turns null and can still be
    // asked.
    QPointer<r08d3> guard = three;
    three->navButton(ui::Nav::Ex4)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    auto *four = qobject_cast<r08d4 *>(windows::openR08d4());
    QVERIFY(four && four->isVisible());
    // Null shows that exercise 3 is closed and that asking for it does not open it again.
    QVERIFY(!windows::openR08d3());
    four->navButton(ui::Nav::Ex3)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(qobject_cast<r08d3 *>(windows::openR08d3()));
    QVERIFY(!windows::openR08d4());
}

// The macro supplies main with a QApplication, which the widgets need. The moc file is included
// after the class because Q_OBJECT stands in a .cpp file.
QTEST_MAIN(GapWindowsTest)
#include "tst_gapwindows.moc"
