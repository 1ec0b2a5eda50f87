// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "fakegapview.h"
#include "shared/answertext.h"
#include "shared/texts.h"

#include <QSet>
#include <QTest>

using namespace rivek;

namespace {

// Drives the two stories, exercises 3 and 4, through a StoryWindow whose view records texts, focus
// moves, messages and picture frames. The first tests read the story tables directly, so a bad
// entry shows up there before it can spoil a flow test. The judging test chooses a subject,
// starts, empties the log and answers one gap, so the log then holds what that answer alone
// caused. The strip tests tell two positions apart: the picture shown, which follows the focus,
// and the arrows' own, which moves by the arrows.
enum Outcome
{
    Solved,
    Wrong,
    Advised
};

const StoryData &dataOf(int exercise)
{
    // Any number but 3 gives the commute data, so a row with a mistyped exercise would quietly
    // test exercise 4.
    return exercise == 3 ? dayout::data : commute::data;
}

} // namespace

// Qt Test calls the slot with the _data suffix first and then its partner once for each row, so
// the two names must be changed together.
class StoriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyGapHasABaseAKindAndAFormPerSubject_data();
    void everyGapHasABaseAKindAndAFormPerSubject();
    void fixedBoxesAreThoseOfTheDesign_data();
    void fixedBoxesAreThoseOfTheDesign();
    void expectedForms_data();
    void expectedForms();
    void nextJudgesTheCurrentGap_data();
    void nextJudgesTheCurrentGap();
    void stripFollowsTheFocusedGap_data();
    void stripFollowsTheFocusedGap();
    void arrowsStepFromTheirOwnPosition();
    void arrowsStopAtBothEnds();
    void exercise4HasNoStrip();
};

void StoriesTest::everyGapHasABaseAKindAndAFormPerSubject_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("count");
    // The count pins the size of the table as well as the loop's length, so adding a gap to a
    // story means changing its row here.
    QTest::addRow("exercise 3") << 3 << 36;
    QTest::addRow("exercise 4") << 4 << 25;
}

// Every gap has a base form, a kind whose open colour is its design colour,
// and an expected form for each subject with single blanks only. Only
// exercise 4's gaps 7, 14 and 23 open with other blanks than their base.
void StoriesTest::everyGapHasABaseAKindAndAFormPerSubject()
{
    QFETCH(int, exercise);
    QFETCH(int, count);
    const StoryData &data = dataOf(exercise);
    // QCOMPARE leaves the test function when it fails, so a table shorter than the count is
    // reported here and not indexed past its end below.
    QCOMPARE(int(data.gaps.size()), count);
    // These are gap indexes counted from 0. Exercise 3 gets an empty set, so all its gaps must
    // open with exactly their base form.
    const QSet<int> otherAtLoad = exercise == 4 ? QSet<int>{7, 14, 23} : QSet<int>{};
    for (int i = 0; i < count; ++i) {
        const GapEntry &gap = data.gaps[std::size_t(i)];
        const QByteArray where = QByteArray::number(i);
        QVERIFY2(!gap.base.isEmpty(), where);
        QVERIFY2(QSet<QString>({"h", "al", "t"}).contains(gap.kind.toString()), where);
        // The kind is derived back from the colour. An unknown colour gives an empty kind, which
        // fails here because the line above allows h, al and t alone.
        QVERIFY2(kindOfOpenColour(gap.colour) == gap.kind, where);
        // The right edge may touch 9120 but not pass it: a gap at left 9000 may be 120 wide, not
        // 121.
        QVERIFY2(gap.width > 0 && gap.left >= 0 && gap.left + gap.width <= 9120, where);
        // The opening text has to differ from the base, yet both must be equal once squeezed. That
        // leaves the length of the runs of blanks as the one permitted difference.
        if (otherAtLoad.contains(i))
            QVERIFY2(gap.atLoad != gap.base && squeezeBlanks(gap.atLoad) == squeezeBlanks(gap.base),
                     where);
        else
            QVERIFY2(gap.atLoad == gap.base, where);
        for (const QStringView form : gap.forms) {
            QVERIFY2(!form.isEmpty(), where);
            // A form must come through both the squeeze and the trim unchanged. The typed text is
            // squeezed and trimmed before it is judged, so the forms are kept in that same shape.
            QVERIFY2(squeezeBlanks(form) == form && trimBlanks(form) == form, where);
        }
    }
}

void StoriesTest::fixedBoxesAreThoseOfTheDesign_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QList<int>>("boxes");
    // Exercise 3 uses the indexes 0 to 20 without a hole, 21 boxes in all.
    QList<int> all3;
    for (int j = 0; j <= 20; ++j)
        all3.append(j);
    QTest::addRow("exercise 3") << 3 << all3;
    // The indexes 9, 17, 20 and 21 are absent. The list has to be in ascending order, since the
    // test compares it with a sorted one.
    QTest::addRow("exercise 4") << 4 << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8, 10,
                                                   11, 12, 13, 14, 15, 16, 18, 19, 22};
}

// The fixed boxes are the design's indexes, each once, and the boxes that
// name the subject are among them.
void StoriesTest::fixedBoxesAreThoseOfTheDesign()
{
    QFETCH(int, exercise);
    QFETCH(QList<int>, boxes);
    const StoryData &data = dataOf(exercise);
    QList<int> seen;
    for (const FixedEntry &box : data.fixed) {
        QVERIFY(!box.text.isEmpty());
        seen.append(box.box);
    }
    // The order of the table does not matter, so it is sorted away. A duplicate still fails,
    // because it makes the list longer than the expected one.
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen, boxes);
    // By now the expected list is known to equal the table's indexes, so looking a box up in it is
    // the same as looking in the table.
    for (const SubjectText &named : data.subjectTexts)
        QVERIFY(boxes.contains(named.box));
}

void StoriesTest::expectedForms_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QStringList>("forms"); // by subject 0, 1, 2
    QTest::addRow("3, gap 0") << 3 << 0 << QStringList{"Kilenckor", "Kilenckor", "Kilenckor"};
    QTest::addRow("3, gap 1") << 3 << 1 << QStringList{"kilép", "kilépünk", "kiléptek"};
    QTest::addRow("3, gap 18") << 3 << 18 << QStringList{"esznek", "eszünk", "esztek"};
    // This gap keeps one form under all three subjects, so changing the subject must not touch it.
    QTest::addRow("3, gap 21, Kati") << 3 << 21 << QStringList{"kér", "kér", "kér"};
    // The forms here are singular, unlike those of gap 18, so the subject's number cannot be taken
    // as the same throughout the story.
    QTest::addRow("3, gap 23, one person") << 3 << 23 << QStringList{"iszik", "iszom", "iszol"};
    QTest::addRow("3, gap 25") << 3 << 25 << QStringList{"kijönnek", "kijövünk", "kijöttök"};
    QTest::addRow("3, gap 35, prefix after")
        << 3 << 35 << QStringList{"érkeznek haza", "érkezünk haza", "érkeztek haza"};
    QTest::addRow("4, gap 0") << 4 << 0 << QStringList{"mérnök", "mérnök vagyok", "mérnök vagy"};
    QTest::addRow("4, gap 4") << 4 << 4 << QStringList{"lakik", "lakom", "laksz"};
    // The full stop and the blank belong to the expected text. The judging rows below show that
    // the verb alone is wrong.
    QTest::addRow("4, gap 10") << 4 << 10 << QStringList{". Odamegy", ". Odamegyek", ". Odamész"};
    QTest::addRow("4, gap 14") << 4 << 14 << QStringList{"nem ül le", "nem ülök le", "nem ülsz le"};
    QTest::addRow("4, gap 22") << 4 << 22 << QStringList{"megy", "megyek", "mész"};
}

void StoriesTest::expectedForms()
{
    QFETCH(int, exercise);
    QFETCH(int, gap);
    QFETCH(QStringList, forms);
    // The gap number is used as an index without a check, so a row must stay below 36 for exercise
    // 3 and below 25 for exercise 4.
    const GapEntry &entry = dataOf(exercise).gaps[std::size_t(gap)];
    for (int s = 0; s < subjectCount; ++s)
        QCOMPARE(entry.forms[std::size_t(s)].toString(), forms[s]);
}

void StoriesTest::nextJudgesTheCurrentGap_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("left"); // the box after the squeeze

    // The squeeze shortens the two leading blanks to one and keeps the single one at the end. The
    // trim serves the comparison alone, so the box still shows both outer blanks.
    QTest::addRow("3/0, gap 0, outer blanks")
        << 3 << 0 << 0 << "  Kilenckor " << int(Solved) << " Kilenckor ";
    QTest::addRow("3/0, gap 0, small letter")
        << 3 << 0 << 0 << "kilenckor" << int(Wrong) << "kilenckor";
    QTest::addRow("3/0, gap 10, doubled blank")
        << 3 << 0 << 10 << "a fák   között" << int(Solved) << "a fák között";
    QTest::addRow("3/0, gap 1, kilép in blanks")
        << 3 << 0 << 1 << " kilép  " << int(Solved) << " kilép ";
    // Under subject 0 this gap takes a second answer, but it has to fill the squeezed box exactly.
    // Outer blanks, forgiven around kilép in the row above, make kilépnek wrong in the next two
    // rows.
    QTest::addRow("3/0, gap 1, kilépnek") << 3 << 0 << 1 << "kilépnek" << int(Solved) << "kilépnek";
    QTest::addRow("3/0, gap 1, kilépnek and a blank")
        << 3 << 0 << 1 << "kilépnek " << int(Wrong) << "kilépnek ";
    QTest::addRow("3/0, gap 1, blanks and kilépnek")
        << 3 << 0 << 1 << "  kilépnek" << int(Wrong) << " kilépnek";
    // The second answer belongs to gap 1 and subject 0 together: changing either one, as this row
    // and the next do, makes it wrong.
    QTest::addRow("3/0, gap 2, kilépnek") << 3 << 0 << 2 << "kilépnek" << int(Wrong) << "kilépnek";
    QTest::addRow("3/1, gap 1, kilépnek") << 3 << 1 << 1 << "kilépnek" << int(Wrong) << "kilépnek";
    QTest::addRow("3/1, gap 1, kilépünk") << 3 << 1 << 1 << "kilépünk" << int(Solved) << "kilépünk";
    QTest::addRow("3/2, gap 21, kér") << 3 << 2 << 21 << "kér" << int(Solved) << "kér";
    QTest::addRow("3/0, gap 35, base form")
        << 3 << 0 << 35 << "hazaérkezik" << int(Wrong) << "hazaérkezik";
    QTest::addRow("3/1, gap 35, base form")
        << 3 << 1 << 35 << "hazaérkezik" << int(Wrong) << "hazaérkezik";
    QTest::addRow("3/2, gap 35, prefix after")
        << 3 << 2 << 35 << "érkeztek  haza" << int(Solved) << "érkeztek haza";

    QTest::addRow("4/1, gap 2, dolgozom") << 4 << 1 << 2 << "dolgozom" << int(Solved) << "dolgozom";
    QTest::addRow("4/1, gap 2, dolgozok")
        << 4 << 1 << 2 << "dolgozok" << int(Advised) << "dolgozok";
    // Leading blanks do not prevent the advice but a trailing one does, as the next row shows, so
    // it hangs on how the squeezed text ends.
    QTest::addRow("4/1, gap 2, blanks and dolgozok")
        << 4 << 1 << 2 << "  dolgozok" << int(Advised) << " dolgozok";
    QTest::addRow("4/1, gap 2, dolgozok and a blank")
        << 4 << 1 << 2 << "dolgozok " << int(Wrong) << "dolgozok ";
    QTest::addRow("4/1, gap 3, utazok") << 4 << 1 << 3 << "utazok" << int(Advised) << "utazok";
    QTest::addRow("4/1, gap 4, lakok") << 4 << 1 << 4 << "lakok" << int(Advised) << "lakok";
    // The advice is meant for subject 1; the same text under subject 2 or 0 is plainly wrong.
    QTest::addRow("4/2, gap 2, dolgozok") << 4 << 2 << 2 << "dolgozok" << int(Wrong) << "dolgozok";
    QTest::addRow("4/0, gap 2, dolgozok") << 4 << 0 << 2 << "dolgozok" << int(Wrong) << "dolgozok";
    // The right subject and the same ending are not enough: gap 12 is not among the gaps that give
    // advice.
    QTest::addRow("4/1, gap 12, szállok") << 4 << 1 << 12 << "szállok" << int(Wrong) << "szállok";
    QTest::addRow("4/1, gap 10, with the full stop")
        << 4 << 1 << 10 << ". Odamegyek" << int(Solved) << ". Odamegyek";
    QTest::addRow("4/1, gap 10, without it")
        << 4 << 1 << 10 << "Odamegyek" << int(Wrong) << "Odamegyek";
    QTest::addRow("4/1, gap 7, doubled blank")
        << 4 << 1 << 7 << "kelek  fel" << int(Solved) << "kelek fel";
    QTest::addRow("4/0, gap 17, as it opens")
        << 4 << 0 << 17 << "átszáll" << int(Solved) << "átszáll";
    QTest::addRow("4/2, gap 0, two words")
        << 4 << 2 << 0 << "mérnök vagy" << int(Solved) << "mérnök vagy";

    // Both long texts have 1,048,576 characters. One has nothing to squeeze, while the other
    // shrinks to a single blank.
    const QString megabyte(1 << 20, u'a');
    const QString blanks(1 << 20, u' ');
    // Tabs and control characters are not blanks, so they are neither squeezed nor trimmed and
    // stay in the box.
    QTest::addRow("control characters")
        << 3 << 0 << 0 << "Kilenckor\t\x01" << int(Wrong) << "Kilenckor\t\x01";
    QTest::addRow("line break") << 3 << 0 << 0 << "Kilenckor\r\n" << int(Wrong) << "Kilenckor\r\n";
    QTest::addRow("outside the basic plane")
        << 3 << 0 << 15 << "Délben😀" << int(Wrong) << "Délben😀";
    // The accent is a separate character after a plain e. The texts are compared without being
    // normalised, so this is not the same as é.
    QTest::addRow("combining accent")
        << 3 << 0 << 15 << "De\u0301lben" << int(Wrong) << "De\u0301lben";
    QTest::addRow("a megabyte") << 4 << 1 << 2 << megabyte << int(Wrong) << megabyte;
    QTest::addRow("a megabyte of blanks") << 4 << 1 << 3 << blanks << int(Wrong) << " ";
    // What stands before the ending plays no part in the advice, not even a megabyte of it.
    QTest::addRow("a megabyte ending in ok")
        << 4 << 1 << 4 << megabyte + "ok" << int(Advised) << megabyte + "ok";
}

// Next squeezes the box, compares the trimmed text and then gives the
// story's second look: right locks and moves on, wrong beeps and tells and
// gives the focus back, advice only tells.
void StoriesTest::nextJudgesTheCurrentGap()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(int, outcome);
    QFETCH(QString, left);
    StoryWindow w(exercise);
    w.flow.chooseSubject(subject);
    w.flow.start();
    // Start gives a focus of its own; without this the log comparisons below would also find its
    // entry.
    w.view.log.clear();
    w.answer(gap, typed);

    QCOMPARE(w.view.texts[gap], left);
    QCOMPARE(w.view.locked(gap), outcome == Solved);
    QCOMPARE(w.flow.solved(), outcome == Solved ? 1 : 0);
    const QString focusHere = QStringLiteral("focus %1").arg(gap);
    switch (outcome) {
    case Solved:
        // The focus goes round at the end: after gap 35 of 36, (35 + 1) % 36 gives gap 0.
        // Comparing the whole log also proves that no beep or message came.
        QCOMPARE(w.view.log, QStringList{QStringLiteral("focus %1").arg((gap + 1) % w.gapCount())});
        break;
    case Wrong:
        // The order is part of the check: the focus returns after the message, so the learner
        // lands in the box once it is closed.
        QCOMPARE(w.view.log, (QStringList{"beep", "message", focusHere}));
        QCOMPARE(w.view.messages.back().text, wrongAnswerText);
        break;
    case Advised:
        // There is no beep and no focus entry here, which is what sets advice apart from a wrong
        // answer.
        QCOMPARE(w.view.log, QStringList{"message"});
        QCOMPARE(w.view.messages.back().text, commute::ikAdvice.toString());
        break;
    }
    // A solved gap logs no message, so there is none of its own to look at. For the other outcomes
    // the switch has already proved that one came.
    if (outcome != Solved) {
        QCOMPARE(w.view.messages.back().icon, MessageIcon::Exclamation);
        QCOMPARE(w.view.messages.back().title, w.flow.title());
        QVERIFY(w.flow.title().endsWith(QStringLiteral(": %1.").arg(exercise)));
    }
}

void StoriesTest::stripFollowsTheFocusedGap_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QList<int>>("frames"); // left, middle, right
    // The frames are the middle picture minus one, the picture and the picture plus one, with
    // noPicture where that runs off an end.
    QTest::addRow("gap 2") << 2 << QList<int>{noPicture, 0, 1};
    QTest::addRow("gap 3") << 3 << QList<int>{0, 1, 2};
    QTest::addRow("gap 14") << 14 << QList<int>{4, 5, 6};
    // Neighbouring gaps can share a picture: gaps 20 and 23 both show picture 7.
    QTest::addRow("gap 20") << 20 << QList<int>{6, 7, 8};
    QTest::addRow("gap 23") << 23 << QList<int>{6, 7, 8};
    QTest::addRow("gap 31") << 31 << QList<int>{8, 9, 10};
    // Picture 11 is the last one, so the right frame stays without a picture.
    QTest::addRow("gap 34") << 34 << QList<int>{10, 11, noPicture};
    QTest::addRow("gap 35") << 35 << QList<int>{10, 11, noPicture};
}

// Focusing a gap puts its picture in the middle frame and the neighbours
// beside it; the arrows' own position does not move.
void StoriesTest::stripFollowsTheFocusedGap()
{
    QFETCH(int, gap);
    QFETCH(QList<int>, frames);
    StoryWindow w(3);
    QCOMPARE(w.view.strip(), (std::array<int, 3>{noPicture, 0, 1})); // the first showing
    w.flow.gapFocused(gap);
    const std::array<int, 3> shown = w.view.strip();
    QCOMPARE(QList<int>(shown.begin(), shown.end()), frames);
    QCOMPARE(w.strip().position(), frames[1]);
    // The arrows stay at 0 although the shown position has moved, which is what the next test
    // builds on.
    QCOMPARE(w.strip().arrowPosition(), 0);
}

// The arrows step from where they last were, not from the gap's picture;
// a subject leaves the strip alone, and Start moves it only by its focus.
void StoriesTest::arrowsStepFromTheirOwnPosition()
{
    StoryWindow w(3);
    w.flow.gapFocused(20);
    w.strip().stepOn(w.view);
    // Gap 20 had shown 6, 7 and 8. The arrow still counts from its own 0, so one step on puts
    // picture 1 in the middle.
    QCOMPARE(w.view.strip(), (std::array<int, 3>{0, 1, 2}));
    w.strip().stepOn(w.view);
    w.flow.gapFocused(30);
    w.strip().stepBack(w.view);
    // The second step on took the arrows to 2, and one step back gives 1, whatever gap 30 showed
    // in between.
    QCOMPARE(w.view.strip(), (std::array<int, 3>{0, 1, 2}));

    w.flow.gapFocused(30);
    w.flow.chooseSubject(2);
    // Gap 30 has picture 9 in the middle, and choosing a subject leaves it there.
    QCOMPARE(w.view.strip(), (std::array<int, 3>{8, 9, 10}));
    w.flow.start();
    // Start's focus brings back picture 0, while the arrows keep the 1 they had reached.
    QCOMPARE(w.view.strip(), (std::array<int, 3>{noPicture, 0, 1}));
    QCOMPARE(w.strip().arrowPosition(), 1);
}

// At either end an arrow shows the same three frames again.
void StoriesTest::arrowsStopAtBothEnds()
{
    StoryWindow w(3);
    w.strip().stepBack(w.view);
    QCOMPARE(w.view.strip(), (std::array<int, 3>{noPicture, 0, 1}));
    QCOMPARE(w.strip().arrowPosition(), 0);
    // Eleven steps lead from picture 0 to picture 11.
    for (int n = 0; n < 11; ++n)
        w.strip().stepOn(w.view);
    QCOMPARE(w.view.strip(), (std::array<int, 3>{10, 11, noPicture}));
    w.strip().stepOn(w.view);
    QCOMPARE(w.view.strip(), (std::array<int, 3>{10, 11, noPicture}));
    // The step too many must not be counted in secret, so both positions are checked and not the
    // frames alone.
    QCOMPARE(w.strip().arrowPosition(), 11);
    QCOMPARE(w.strip().position(), 11);
}

// Exercise 4's focus moves write no frame.
void StoriesTest::exercise4HasNoStrip()
{
    StoryWindow w(4);
    w.flow.start();
    w.answer(0, QStringLiteral("mérnök"));
    // The writes are counted from the building of the window, so its first showing is covered
    // along with the focus moves.
    QCOMPARE(w.view.frameWrites, 0);
}

QTEST_GUILESS_MAIN(StoriesTest)
#include "tst_stories.moc"
