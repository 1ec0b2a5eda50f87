// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/commutestory.h"
#include "gapfill/dayoutstory.h"
#include "gapfill/gapfill.h"
#include "gapfill/storyspeech.h"
#include "shared/aloud.h"

#include <QTest>
#include <memory>

using namespace rivek;

namespace {

std::unique_ptr<const Story> storyOf(int exercise)
{
    if (exercise == 3)
        return std::make_unique<DayOutStory>();
    return std::make_unique<CommuteStory>();
}

// The pause marks as "_", so the rows read as the sentence does.
QString shown(QString spoken)
{
    return spoken.replace(aloud::pause, u'_');
}

// Answers the first `count` gaps right, in order; true when each is solved.
bool solveFirst(GapFill &flow, int count)
{
    for (int gap = 0; gap < count; ++gap) {
        flow.gapFocused(gap);
        flow.next(flow.target());
        if (!flow.isSolved(gap))
            return false;
    }
    return true;
}

} // namespace

class StorySpeechTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sentenceOfTheCurrentGap_data();
    void sentenceOfTheCurrentGap();
    void phraseIsTheSolvedGap();
    void gapNameReadsTheStoryAsShown_data();
    void gapNameReadsTheStoryAsShown();
};

void StorySpeechTest::sentenceOfTheCurrentGap_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("solved"); // the first gaps answered right, in order
    QTest::addColumn<int>("focused");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("3, before Start: every gap a pause")
        << 3 << 0 << -1 << 0 << u"_ Kati és Péter _ _."_qs;
    QTest::addRow("3, first gap solved") << 3 << 0 << 1 << 1 << u"Kilenckor Kati és Péter _ _."_qs;
    QTest::addRow("3, sentence done")
        << 3 << 0 << 3 << 0 << u"Kilenckor Kati és Péter kilép a lakásból."_qs;
    QTest::addRow("3, second sentence, subject I")
        << 3 << 1 << 3 << 3 << u"A ház előtt _ _, és _ _."_qs;
    QTest::addRow("3, last gap") << 3 << 0 << 0 << 35 << u"Pontosan _ _."_qs;
    QTest::addRow("4, before Start") << 4 << 0 << -1 << 0 << u"Nagy János _ _."_qs;
    QTest::addRow("4, a gap inside a long sentence")
        << 4 << 0 << 0 << 3 << u"Sokat _, és sokat _, mert messze _ _."_qs;
}

// Listen in a story says the sentence the current gap stands in, solved
// gaps as solved and open ones as pauses.
void StorySpeechTest::sentenceOfTheCurrentGap()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    QFETCH(int, solved);
    QFETCH(int, focused);
    QFETCH(QString, spoken);
    GapFill flow(storyOf(exercise));
    flow.shown();
    flow.chooseSubject(subject);
    if (solved >= 0)
        flow.start();
    QVERIFY(solveFirst(flow, solved));
    flow.gapFocused(focused);
    QCOMPARE(shown(storySentenceAloud(flow, readingOrder(flow.data()))), spoken);
}

// After a right answer, the phrase it solved.
void StorySpeechTest::phraseIsTheSolvedGap()
{
    GapFill flow(storyOf(3));
    flow.chooseSubject(1);
    flow.start();
    flow.gapFocused(1);
    flow.next(u" kilépünk "_qs);
    QVERIFY(flow.isSolved(1));
    QCOMPARE(storyPhraseAloud(flow, 1), u"kilépünk"_qs);
}

void StorySpeechTest::gapNameReadsTheStoryAsShown_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("solved"); // the first gaps answered right, in order
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("readBefore"); // a gap its name reads before it, or -1
    QTest::addRow("3, solved neighbour as solved, up to the full stop")
        << 3 << 1 << 2 << 2 << u"… én kilépünk [gap], 3"_qs << 1;
    QTest::addRow("3, open neighbour as its base form")
        << 3 << 0 << 0 << 3 << u"… ház előtt [gap] az autó …, 4"_qs << -1;
    QTest::addRow("3, a solved gap out of reach is not read")
        << 3 << 0 << 1 << 1 << u"… és Péter [gap] a lakás …, 2"_qs << -1;
    QTest::addRow("3, a gap that begins its sentence")
        << 3 << 0 << 0 << 27 << u"[gap] az autó …, 28"_qs << -1;
    QTest::addRow("4, a long sentence cut to a few words")
        << 4 << 0 << 0 << 7 << u"… fél hatkor [gap], és hat …, 8"_qs << -1;
    QTest::addRow("4, a neighbour read whole, not past a full stop")
        << 4 << 0 << 0 << 2 << u"… Sokat [gap], és sokat …, 3"_qs << -1;
}

// A gap's name: a few words of its sentence either side, its neighbours as
// the learner sees them, then its number.
void StorySpeechTest::gapNameReadsTheStoryAsShown()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    QFETCH(int, solved);
    QFETCH(int, gap);
    QFETCH(QString, name);
    QFETCH(int, readBefore);
    GapFill flow(storyOf(exercise));
    flow.shown();
    flow.chooseSubject(subject);
    flow.start();
    QVERIFY(solveFirst(flow, solved));
    const std::vector<StoryPiece> order = readingOrder(flow.data());
    QCOMPARE(gapNameNow(flow, order, gap), name);
    QCOMPARE(gapNamesNow(flow, order).at(std::size_t(gap)), name);
    for (int other = 0; other < flow.gapCount(); ++other)
        QCOMPARE(gapNameReadsBefore(flow, order, gap, other), other == readBefore);
}

QTEST_GUILESS_MAIN(StorySpeechTest)
#include "tst_storyspeech.moc"
