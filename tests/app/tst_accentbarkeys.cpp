// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "accentbarfixture.h"
#include "controls/accentbar.h"
#include "controls/answerbox.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "gapfill/commutestory.h"
#include "widgettest.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

using namespace rivek;
using namespace widgettest;
using namespace accentbartest;

namespace {

void hover(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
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

// How the learner leaves the key hint after F6.
enum class Back
{
    Escape,
    Letter,
    KeyAgain
};

} // namespace

Q_DECLARE_METATYPE(Back)

// The key hint's letters and keys: drawn as the hint was, each clickable
// where it is seen, typed by a click or from the keyboard alone, F6 there
// and back.
class AccentBarKeysTest : public QObject, private AccentBarFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpTestCase(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void barAtRestLooksLikeThePlainHint_data();
    void barAtRestLooksLikeThePlainHint();
    void spotsLieOverTheirLetters_data();
    void spotsLieOverTheirLetters();
    void clickTypesTheLetterAtTheCaret_data();
    void clickTypesTheLetterAtTheCaret();
    void keyboardReachesEveryLetter();
    void hyphenIsTwoKeysFromTheFirstLetter_data();
    void hyphenIsTwoKeysFromTheFirstLetter();
    void keyHintKeyGoesThereAndBack_data();
    void keyHintKeyGoesThereAndBack();
    void hyphenGapIsFilledFromTheKeyboardAlone();
};

void AccentBarKeysTest::barAtRestLooksLikeThePlainHint_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 1") << 1;
    QTest::addRow("exercise 3") << 3;
}

// Without the mouse over it or the keyboard in it, the bar is the label it
// was, pixel for pixel; over a letter it shows that the letter can be clicked.
void AccentBarKeysTest::barAtRestLooksLikeThePlainHint()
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

void AccentBarKeysTest::spotsLieOverTheirLetters_data()
{
    barAtRestLooksLikeThePlainHint_data();
}

// What the learner clicks is what they see: taking the accent off a spot's
// letter changes pixels inside that spot only. (The plain letter is as wide
// as the accented one, so the centred line does not move.)
void AccentBarKeysTest::spotsLieOverTheirLetters()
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

void AccentBarKeysTest::clickTypesTheLetterAtTheCaret_data()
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
void AccentBarKeysTest::clickTypesTheLetterAtTheCaret()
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

// One tab stop for the bar; the arrow keys go from letter to letter, round
// from either end, Enter
// or Space types the current one (Shift the capital) and the focus goes
// back to the answer box.
void AccentBarKeysTest::keyboardReachesEveryLetter()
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

void AccentBarKeysTest::hyphenIsTwoKeysFromTheFirstLetter_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addRow("Left twice, round from the first letter")
        << QList<Qt::Key>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Return};
    QTest::addRow("End, Left") << QList<Qt::Key>{Qt::Key_End, Qt::Key_Left, Qt::Key_Return};
    QTest::addRow("the hyphen's own key") << QList<Qt::Key>{Qt::Key_Minus};
}

// From the gap being typed, F6 and at most two keys reach the hyphen, which
// the key map takes over in a box; the next letter goes on after it.
void AccentBarKeysTest::hyphenIsTwoKeysFromTheFirstLetter()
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

void AccentBarKeysTest::keyHintKeyGoesThereAndBack_data()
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
void AccentBarKeysTest::keyHintKeyGoesThereAndBack()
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
void AccentBarKeysTest::hyphenGapIsFilledFromTheKeyboardAlone()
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

RIVEK_WIDGET_TEST_MAIN(AccentBarKeysTest)
#include "tst_accentbarkeys.moc"
