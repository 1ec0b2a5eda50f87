// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/answerbox.h"
#include "gapwindowtest.h"
#include "look/designfont.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionComboBox>

using namespace gapwindowtest;

// The story windows as they load.
class GapWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        widgettest::desktop();
        m_record.install();
    }
    // Qt Test runs init() and cleanup() around each data row, not once per function, so every row
    // starts with an empty record.
    void init() { m_record.clear(); }
    // Runs also when a failed check has made the test return early, so no window is left over for
    // the next row.
    void cleanup()
    {
        // The QPointer turns null when its window is destroyed, so this is harmless where a row
        // has opened none or the window is already gone.
        delete m_window;
        closeAll();
    }
    void gapsOpenInTheColourOfTheirKind_data();
    void gapsOpenInTheColourOfTheirKind();
    void fixedBoxesKeepTheLineBreakUnshown_data();
    void fixedBoxesKeepTheLineBreakUnshown();
    void windowControlsStandAsDesigned_data();
    void windowControlsStandAsDesigned();
    void everyGapShowsItsWholeText_data();
    void everyGapShowsItsWholeText();
    void subjectListIsFlatGreen_data();
    void subjectListIsFlatGreen();

private:
    Recorder m_record;
    QPointer<StoryWindow> m_window;
};

void GapWindowsTest::gapsOpenInTheColourOfTheirKind_data()
{
    // The column's name and type have to match the QFETCH in the test function; a mismatch shows
    // up only at run time.
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 3") << 3;
    QTest::addRow("exercise 4") << 4;
}

// Every gap opens editable, black on the colour-table colour of its kind,
// at its place, with its text at load.
void GapWindowsTest::gapsOpenInTheColourOfTheirKind()
{
    QFETCH(int, exercise);
    m_window = open(exercise);
    const StoryData &data = dataOf(exercise);
    for (int i = 0; i < int(data.gaps.size()); ++i) {
        const GapEntry &entry = data.gaps[std::size_t(i)];
        auto *box = child<ui::AnswerBox>(m_window, QStringLiteral("Gap%1").arg(i));
        QVERIFY2(box, qPrintable(QString::number(i)));
        // The first gap says the count of gaps, the others only their number.
        const QString number = i == 0 ? QStringLiteral(", 1 of %1").arg(data.gaps.size())
                                      : QStringLiteral(", %1").arg(i + 1);
        // Only the end of the name is compared, counting from 1: gap 0 ends in ", 1 of" and the
        // count, gap 4 in ", 5".
        QVERIFY2(box->accessibleName().endsWith(number), qPrintable(box->accessibleName()));
        // This is the text at load, a field of its own beside base, the text a gap goes back to on
        // Restart.
        QCOMPARE(box->text(), entry.atLoad.toString());
        QVERIFY(!box->isReadOnly() && box->isKeyMapped());
        QCOMPARE(bgr(box->palette().color(QPalette::Base)), openColourOf(entry.kind));
        QCOMPARE(bgr(box->palette().color(QPalette::Text)), black);
        // Left, top and width come from the entry; the height, 405, is expected to be the same for
        // every gap.
        QCOMPARE(box->geometry(), pixels(entry.left, entry.top, entry.width, 405));
        // The expected family is asked of designFont too, so both sides go through the same choice
        // of font.
        QCOMPARE(box->font().family(),
                 ui::designFont(entry.msSerif ? ui::designFamily::msSerif
                                              : ui::designFamily::timesNewRoman,
                                12)
                     .family());
        QVERIFY(box->font().bold() && box->font().pointSizeF() == 12.0);
    }
    // Gaps are numbered from 0, so a box numbered with the count itself would be one more than the
    // data has.
    QVERIFY(!child<QWidget>(m_window, QStringLiteral("Gap%1").arg(data.gaps.size())));
}

void GapWindowsTest::fixedBoxesKeepTheLineBreakUnshown_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("holds");
    QTest::addColumn<bool>("alignLeft");
    // Where shows and holds are equal the box has no line break; boxes 19 of exercise 3 and 0 of
    // exercise 4 hold a trailing "\r\n" that must not show.
    QTest::addRow("3, fixed box 1, left-aligned") << 3 << 1 << " . A ház előtt"
                                                  << " . A ház előtt" << true;
    QTest::addRow("3, fixed box 11") << 3 << 11 << ",  de Péter inkább"
                                     << ",  de Péter inkább" << false;
    QTest::addRow("3, fixed box 19") << 3 << 19 << "."
                                     << ".\r\n"
                                     << false;
    QTest::addRow("4, fixed box 0") << 4 << 0 << "Nagy János"
                                    << "Nagy János\r\n"
                                    << false;
    QTest::addRow("4, fixed box 2, left-aligned") << 4 << 2 << ".   Sokat"
                                                  << ".   Sokat" << true;
    QTest::addRow("4, fixed box 8") << 4 << 8 << " ,"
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
    // Stops the row here if there is no such box, as the lines below dereference it.
    QVERIFY(fixed);
    QCOMPARE(fixed->objectName(), QStringLiteral("Fixed%1").arg(box));
    QCOMPARE(fixed->text(), shows);
    // The widget and the flow are asked separately: for box 19 of exercise 3 the widget has "."
    // while the flow still has ".\r\n".
    QCOMPARE(m_window->flow().fixedText(box), holds);
    QVERIFY(fixed->isReadOnly() && !fixed->hasFrame());
    QCOMPARE(fixed->focusPolicy(), Qt::NoFocus);
    // The three bytes are equal, so the order of the colour channels makes no difference to this
    // value.
    QCOMPARE(bgr(fixed->palette().color(QPalette::Base)), BgrColour(0xF0F0F0));
    // Only the left flag is tested, as the alignment also carries a vertical part. A QLineEdit is
    // left-aligned by default, so the rows with false need a box that was given another alignment.
    QCOMPARE(bool(fixed->alignment() & Qt::AlignLeft), alignLeft);
}

void GapWindowsTest::windowControlsStandAsDesigned_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<QRect>("next");
    QTest::addColumn<QRect>("subjectListGeometry");
    QTest::addColumn<QString>("disabledNav");
    QTest::addColumn<QString>("enabledNav");
    QTest::addColumn<QPolygon>("lines"); // in twips
    // The frame steps round two controls. The subject list ends at 720 + 2175 = 2895 and 1320 +
    // 420 = 1740, inside the upper left corner cut out at 3000 and 1800; Next starts at 7800,
    // 4920, inside the lower right one cut out at 7680, 4800.
    QTest::addRow("exercise 3") << 3 << QStringList{"Kati és Péter", "Kati és én", "Kati és te"}
                                << pixels(7800, 4920, 1095, 375) << pixels(720, 1320, 2175, 420)
                                << "GoTo3"
                                << "GoTo4"
                                << QPolygon({{3000, 600},
                                             {9120, 600},
                                             {9120, 4800},
                                             {7680, 4800},
                                             {7680, 5280},
                                             {0, 5280},
                                             {0, 1800},
                                             {3000, 1800}});
    // Here the list ends at 120 + 420 = 540, above the frame's top at 960, so only the lower right
    // corner is cut out and six points are enough.
    QTest::addRow("exercise 4")
        << 4 << QStringList{"Nagy János", "én", "te"} << pixels(7680, 4920, 1095, 375)
        << pixels(3960, 120, 2295, 420) << "GoTo4"
        << "GoTo3"
        << QPolygon({{0, 960}, {9120, 960}, {9120, 4800}, {7200, 4800}, {7200, 5280}, {0, 5280}});
}

// Caption, subject list, headings, buttons and the story frame as the window loads.
void GapWindowsTest::windowControlsStandAsDesigned()
{
    QFETCH(int, exercise);
    QFETCH(QStringList, subjects);
    QFETCH(QRect, next);
    QFETCH(QRect, subjectListGeometry);
    QFETCH(QString, disabledNav);
    QFETCH(QString, enabledNav);
    QFETCH(QPolygon, lines);
    m_window = open(exercise);
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("  Rivek!   ---   8. lecke: %1.").arg(exercise));

    auto *subjectList = child<QComboBox>(m_window, QStringLiteral("Subject"));
    QVERIFY(subjectList && !subjectList->isEditable());
    QStringList entries;
    for (int i = 0; i < subjectList->count(); ++i)
        entries.append(subjectList->itemText(i));
    // The order counts as well: a subject's place in the list is the index that picks its form in
    // each gap.
    QCOMPARE(entries, subjects);
    QCOMPARE(subjectList->currentIndex(), 0);
    QCOMPARE(subjectList->geometry(), subjectListGeometry);
    QCOMPARE(child<QLabel>(m_window, QStringLiteral("SubjectLabel"))->text(),
             QStringLiteral("Ki?"));
    QCOMPARE(child<QLabel>(m_window, QStringLiteral("Heading"))->text(),
             dataOf(exercise).heading.toString());

    auto *nextButton = child<QPushButton>(m_window, QStringLiteral("Next"));
    // Next is already the default button while it is still disabled; the run has yet to be
    // started.
    QVERIFY(nextButton->isDefault() && !nextButton->isEnabled());
    QCOMPARE(nextButton->geometry(), next);
    QVERIFY(!child<QPushButton>(m_window, QStringLiteral("Solution"))->isEnabled());
    QCOMPARE(child<QPushButton>(m_window, QStringLiteral("Start"))->text(),
             QStringLiteral("&Start"));
    // The button that leads to the exercise already open is the disabled one.
    QVERIFY(!child<QPushButton>(m_window, disabledNav)->isEnabled());
    QVERIFY(child<QPushButton>(m_window, enabledNav)->isEnabled());
    QVERIFY(!child<QPushButton>(m_window, QStringLiteral("GoTo2b"))->isEnabled());
    QVERIFY(child<QPushButton>(m_window, QStringLiteral("Char")));
    // isHidden() is true only for a widget hidden itself, whereas isVisible() would also be false
    // just because its window is not shown.
    QVERIFY(child<QLabel>(m_window, QStringLiteral("KeyHint"))->isHidden());

    QPolygon inPixels;
    for (const QPoint &corner : lines)
        inPixels.append(QPoint(px(corner.x()), px(corner.y())));
    // Polygons are equal only with the same points in the same order, so the same outline begun at
    // another corner would fail.
    QCOMPARE(child<FrameLines>(m_window, QStringLiteral("Lines"))->corners(), inPixels);
}

void GapWindowsTest::everyGapShowsItsWholeText_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    for (const int exercise : {3, 4}) {
        for (int subject = 0; subject < subjectCount; ++subject)
            QTest::addRow("exercise %d, %s", exercise,
                          qPrintable(dataOf(exercise).subjects[std::size_t(subject)].toString()))
                << exercise << subject;
    }
}

// Typed or solved, every gap shows its form whole, also where the form is a
// little wider than the box ("az autóból"): the box need not scroll to show
// its first or its last letter. A text that fits keeps the design's font.
void GapWindowsTest::everyGapShowsItsWholeText()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    m_window = open(exercise);
    GapFill &flow = m_window->flow();
    // The subject decides which of a gap's forms counts as right, so it has to be the one the
    // forms below are taken from.
    flow.chooseSubject(subject);
    flow.start();
    // With the cursor at the start and then at the end, a line edit scrolls only if its text is
    // too wide, so equal pictures mean that nothing is cut off. end(false) moves without
    // selecting, as a selection would be painted and make the pictures differ; so would a visible
    // cursor.
    const auto showsWhole = [](QLineEdit *box) {
        box->setCursorPosition(0);
        const QImage fromStart = box->grab().toImage();
        box->end(false);
        return box->grab().toImage() == fromStart;
    };
    // Clipped gaps are collected rather than failed at once, so one run names them all.
    QStringList clipped;
    for (int gap = 0; gap < flow.gapCount(); ++gap) {
        ui::AnswerBox *box = m_window->gapBox(gap);
        // Checked before the form goes in, while the box still has its text at load. The cast is
        // there because QCOMPARE wants the same type on both sides.
        QCOMPARE(box->font().stretch(), int(QFont::AnyStretch));
        const QString form =
            dataOf(exercise).gaps[std::size_t(gap)].forms[std::size_t(subject)].toString();
        box->setText(form);
        if (!showsWhole(box))
            clipped << QStringLiteral("gap %1 typed: %2").arg(gap).arg(form);
        // Makes this gap the current one, as next() takes the form as the answer to the current
        // gap.
        flow.gapFocused(gap);
        flow.next(form);
        QVERIFY(flow.isSolved(gap) && box->isReadOnly());
        // Looked at again because the gap is now solved and read-only, a state in which it could
        // be drawn differently.
        if (!showsWhole(box))
            clipped << QStringLiteral("gap %1 solved: %2").arg(gap).arg(form);
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void GapWindowsTest::subjectListIsFlatGreen_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 3") << 3;
    QTest::addRow("exercise 4") << 4;
}

// The subject list's face is the design's flat green, (0, 192, 0), from top
// to bottom, where a style draws a list as a button, with a gradient.
void GapWindowsTest::subjectListIsFlatGreen()
{
    QFETCH(int, exercise);
    m_window = open(exercise);
    auto *subjectList = child<QComboBox>(m_window, QStringLiteral("Subject"));
    QStyleOptionComboBox option;
    // Fills in the general part, such as rectangle, state and palette; what belongs to a combo box
    // alone, like editable, is set separately.
    option.initFrom(subjectList);
    option.editable = false;
    // The edit field is the part that holds the text, without the arrow, so the arrow's own
    // colours do not come into the count.
    const QRect face = subjectList->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, subjectList);
    // The face is measured in widget coordinates and the picture in its own pixels; the two agree
    // at a device pixel ratio of 1.
    const QImage drawn = subjectList->grab().toImage();
    // Besides the design green only the text's black and its edges, darker
    // greens; a gradient's lighter green is neither.
    QStringList off;
    int green = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            if (c == QColor(0, 192, 0))
                ++green;
            else if ((c.red() || c.blue() || c.green() > 192) && off.size() < 5)
                off << QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(c.name());
        }
    }
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral(", "))));
    // The check above would also pass a face that is black or a darker green all over, so more
    // than half of the pixels must be exactly the design's green.
    QVERIFY(green > face.width() * face.height() / 2);
}

// The class with Q_OBJECT is defined in this source file, not in a header, so its moc output is
// included here at the end, where the class is already complete.
RIVEK_WIDGET_TEST_MAIN(GapWindowsTest)
#include "tst_gapwindows.moc"
