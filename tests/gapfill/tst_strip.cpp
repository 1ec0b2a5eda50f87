// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "flowrecorder.h"

#include <QSet>
#include <QTest>

using namespace rivek;

namespace {

const StoryData &dataOf(int exercise)
{
    return exercise == 3 ? dayout::data : commute::data;
}

} // namespace

// Exercise 3's strip of drawings: which drawing each gap shows, and the arrows.
class StripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureFollowsTheStory_data();
    void pictureFollowsTheStory();
    void stripFollowsTheFocusedGap_data();
    void stripFollowsTheFocusedGap();
    void arrowsStepFromTheirOwnPosition();
    void arrowsStopAtBothEnds();
    void exercise4HasNoStrip();
};

void StripTest::pictureFollowsTheStory_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("pictures");
    QTest::addRow("exercise 3") << 3 << 12;
    QTest::addRow("exercise 4, no strip") << 4 << 0;
}

// The strip tells the story in order: each gap's drawing is the one before's
// or the next, from the first to the last, each told once in words. A story
// without a strip gives no gap a drawing.
void StripTest::pictureFollowsTheStory()
{
    QFETCH(int, exercise);
    QFETCH(int, pictures);
    const StoryData &data = dataOf(exercise);
    QCOMPARE(data.pictures, pictures);
    int previous = pictures > 0 ? 0 : noPicture;
    for (std::size_t i = 0; i < data.gaps.size(); ++i) {
        const int picture = data.gaps[i].picture;
        QVERIFY2(picture == previous || picture == previous + 1, QByteArray::number(qsizetype(i)));
        previous = picture;
    }
    QCOMPARE(previous, pictures > 0 ? pictures - 1 : noPicture);
    if (exercise == 3) {
        QSet<QString> told;
        for (int p = 0; p < pictures; ++p)
            told.insert(dayout::pictureText(p).toString());
        QCOMPARE(told.size(), pictures);
        QVERIFY(!told.contains(QString()));
        QVERIFY(dayout::pictureText(pictures).isEmpty() &&
                dayout::pictureText(noPicture).isEmpty());
    }
}

void StripTest::stripFollowsTheFocusedGap_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QList<int>>("frames"); // left, middle, right
    QTest::addRow("gap 2") << 2 << QList<int>{noPicture, 0, 1};
    QTest::addRow("gap 3") << 3 << QList<int>{0, 1, 2};
    QTest::addRow("gap 14") << 14 << QList<int>{4, 5, 6};
    QTest::addRow("gap 20") << 20 << QList<int>{6, 7, 8};
    QTest::addRow("gap 23") << 23 << QList<int>{6, 7, 8};
    QTest::addRow("gap 31") << 31 << QList<int>{8, 9, 10};
    QTest::addRow("gap 34") << 34 << QList<int>{10, 11, noPicture};
    QTest::addRow("gap 35") << 35 << QList<int>{10, 11, noPicture};
}

// Focusing a gap puts its picture in the middle frame and the neighbours
// beside it; the arrows' own position does not move.
void StripTest::stripFollowsTheFocusedGap()
{
    QFETCH(int, gap);
    QFETCH(QList<int>, frames);
    StoryRun run(3);
    const auto shown = [&run] {
        const std::array<int, 3> f = run.flow.strip().frames();
        return QList<int>(f.begin(), f.end());
    };
    QCOMPARE(shown(), (QList<int>{noPicture, 0, 1})); // the first showing
    QCOMPARE(run.record.stripMoves, QList<int>{0});
    run.flow.gapFocused(gap);
    QCOMPARE(shown(), frames);
    QCOMPARE(run.record.stripMoves, (QList<int>{0, frames[1]}));
    QCOMPARE(run.flow.strip().position(), frames[1]);
    QCOMPARE(run.flow.strip().arrowPosition(), 0);
}

// The arrows step from where they last were, not from the gap's picture;
// a subject leaves the strip alone, and Start moves it only by its focus.
void StripTest::arrowsStepFromTheirOwnPosition()
{
    StoryRun run(3);
    const GapFill &flow = run.flow;
    run.flow.gapFocused(20);
    run.flow.stepStripOn();
    QCOMPARE(flow.strip().frames(), (std::array<int, 3>{0, 1, 2}));
    run.flow.stepStripOn();
    run.flow.gapFocused(30);
    run.flow.stepStripBack();
    QCOMPARE(flow.strip().frames(), (std::array<int, 3>{0, 1, 2}));
    QCOMPARE(run.record.stripMoves, (QList<int>{0, 7, 1, 2, 9, 1}));

    run.flow.gapFocused(30);
    run.flow.chooseSubject(2);
    QCOMPARE(flow.strip().frames(), (std::array<int, 3>{8, 9, 10}));
    run.flow.start();
    QCOMPARE(flow.strip().frames(), (std::array<int, 3>{noPicture, 0, 1}));
    QCOMPARE(flow.strip().arrowPosition(), 1);
}

// At either end an arrow shows the same three frames again.
void StripTest::arrowsStopAtBothEnds()
{
    StoryRun run(3);
    const GapFill &flow = run.flow;
    run.flow.stepStripBack();
    QCOMPARE(flow.strip().frames(), (std::array<int, 3>{noPicture, 0, 1}));
    QCOMPARE(flow.strip().arrowPosition(), 0);
    QCOMPARE(run.record.stripMoves, (QList<int>{0, 0}));
    for (int n = 0; n < 11; ++n)
        run.flow.stepStripOn();
    QCOMPARE(flow.strip().frames(), (std::array<int, 3>{10, 11, noPicture}));
    run.flow.stepStripOn();
    QCOMPARE(flow.strip().frames(), (std::array<int, 3>{10, 11, noPicture}));
    QCOMPARE(run.record.stripMoves.last(), 11);
    QCOMPARE(flow.strip().arrowPosition(), 11);
    QCOMPARE(flow.strip().position(), 11);
}

// Exercise 4's focus moves and arrows move no strip.
void StripTest::exercise4HasNoStrip()
{
    StoryRun run(4);
    run.flow.start();
    run.answer(0, QStringLiteral("mérnök"));
    run.flow.stepStripOn();
    QVERIFY(!run.flow.strip().hasPictures());
    QCOMPARE(run.record.stripMoves, QList<int>{});
}

QTEST_GUILESS_MAIN(StripTest)
#include "tst_strip.moc"
