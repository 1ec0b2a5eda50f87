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

} // namespace

class StorySpeechTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sentenceOfTheCurrentGap_data();
    void sentenceOfTheCurrentGap();
    void phraseIsTheSolvedGap();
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
    for (int gap = 0; gap < solved; ++gap) {
        flow.gapFocused(gap);
        flow.next(flow.target());
        QVERIFY(flow.isSolved(gap));
    }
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

QTEST_GUILESS_MAIN(StorySpeechTest)
#include "tst_storyspeech.moc"
