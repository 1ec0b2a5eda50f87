// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "flowrecorder.h"
#include "shared/answertext.h"
#include "shared/texts.h"

#include <QSet>
#include <QTest>

using namespace rivek;

namespace {

// Checks the tables of the two stories, exercises 3 and 4, and then plays typed answers through
// the flow that judges them. The first three tests only read StoryData through dataOf; the last
// builds a StoryRun, answers one gap in it and compares the gap's text, the solved count, the
// recorded events and the current gap. Qt Test runs each test slot once per row of the slot with
// the same name and "_data", so the columns added there have to agree in name and type with what
// the test fetches.
enum Outcome
{
    Solved,
    Wrong,
    Advised
};

// Only 3 is looked for. Any other number gives exercise 4's story, so a row with a mistyped
// exercise would test that one without a complaint.
const StoryData &dataOf(int exercise)
{
    return exercise == 3 ? dayout::data : commute::data;
}

// A fixed box's text as it reads: blanks squeezed, no line break.
QString asRead(QStringView text)
{
    // Only one line break at the very end is taken off; one inside the text stays. Outer blanks
    // are squeezed to one but not trimmed, so a text that ends in a blank still differs from one
    // that doesn't.
    return squeezeBlanks(text.endsWith(u"\r\n") ? text.chopped(2) : text);
}

} // namespace

class StoriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyGapHasABaseAndAFormPerSubject_data();
    void everyGapHasABaseAndAFormPerSubject();
    void fixedBoxesAreEachOnceAndNameTheFirstSubject_data();
    void fixedBoxesAreEachOnceAndNameTheFirstSubject();
    void namedGaps_data();
    void namedGaps();
    void nextJudgesTheCurrentGap_data();
    void nextJudgesTheCurrentGap();
};

void StoriesTest::everyGapHasABaseAndAFormPerSubject_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("count");
    QTest::addRow("exercise 3") << 3 << 36;
    QTest::addRow("exercise 4") << 4 << 25;
}

// Every gap has a base form, a place inside the story frame and an expected
// form for each subject with single blanks only. Only exercise 4's gaps 7,
// 14 and 23 open with other blanks than their base.
void StoriesTest::everyGapHasABaseAndAFormPerSubject()
{
    QFETCH(int, exercise);
    QFETCH(int, count);
    const StoryData &data = dataOf(exercise);
    // Has to come before the loop: the comparison leaves the test when it fails, so a table
    // shorter than count is not read past its end.
    QCOMPARE(int(data.gaps.size()), count);
    const QSet<int> otherAtLoad = exercise == 4 ? QSet<int>{7, 14, 23} : QSet<int>{};
    for (int i = 0; i < count; ++i) {
        const GapEntry &gap = data.gaps[std::size_t(i)];
        const QByteArray where = QByteArray::number(i);
        QVERIFY2(!gap.base.isEmpty(), where);
        // The right edge may touch 9120 but not pass it: left 9000 with width 120 is accepted,
        // with width 121 it is not.
        QVERIFY2(gap.width > 0 && gap.left >= 0 && gap.left + gap.width <= 9120, where);
        // Checked both ways. A listed gap must really differ from its base, and only in its
        // blanks, so the list of exceptions can't outlive the difference it stands for.
        if (otherAtLoad.contains(i))
            QVERIFY2(gap.atLoad != gap.base && squeezeBlanks(gap.atLoad) == squeezeBlanks(gap.base),
                     where);
        else
            QVERIFY2(gap.atLoad == gap.base, where);
        for (const QStringView form : gap.forms) {
            QVERIFY2(!form.isEmpty(), where);
            // The typed text is squeezed and trimmed before it is compared, so a form with a
            // doubled or outer blank could not be matched by it. Squeezing alone would let a
            // single outer blank through, hence the trim as well.
            QVERIFY2(squeezeBlanks(form) == form && trimBlanks(form) == form, where);
        }
    }
}

void StoriesTest::fixedBoxesAreEachOnceAndNameTheFirstSubject_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QList<int>>("unused"); // indexes below the highest that no box has
    QTest::addRow("exercise 3") << 3 << 21 << QList<int>{};
    // 19 boxes and 4 unused indexes make 23, so the highest index here is 22.
    QTest::addRow("exercise 4") << 4 << 19 << QList<int>{9, 17, 20, 21};
}

// Every fixed box has a text and its own index. The boxes that name the
// subject are among them, and their text for the first subject is what
// the design shows there.
void StoriesTest::fixedBoxesAreEachOnceAndNameTheFirstSubject()
{
    QFETCH(int, exercise);
    QFETCH(int, boxes);
    QFETCH(QList<int>, unused);
    const StoryData &data = dataOf(exercise);
    QSet<int> seen;
    for (const FixedEntry &box : data.fixed) {
        QVERIFY(!box.text.isEmpty());
        // The row shown on failure is the index that came twice. Without this check a repeated
        // index would only show as a smaller count below.
        QVERIFY2(!seen.contains(box.box), QByteArray::number(box.box));
        seen.insert(box.box);
    }
    QCOMPARE(int(seen.size()), boxes);
    for (const int box : unused)
        QVERIFY(!seen.contains(box));
    // With indexes from 0 up, this closes the gap the count leaves: no index other than the listed
    // ones may be skipped. The set is known to have entries here, as its size has just matched the
    // row's count, so the highest element can be read.
    QCOMPARE(*std::max_element(seen.begin(), seen.end()) + 1, boxes + int(unused.size()));
    for (const SubjectText &named : data.subjectTexts) {
        const auto design = std::find_if(data.fixed.begin(), data.fixed.end(),
                                         [&](const FixedEntry &e) { return e.box == named.box; });
        // Guards the next line, which reads through the iterator.
        QVERIFY(design != data.fixed.end());
        // Both sides go through asRead because the two tables may differ in runs of blanks and in
        // a closing line break without reading differently.
        QCOMPARE(asRead(named.texts[0]), asRead(design->text));
    }
}

void StoriesTest::namedGaps_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("gap");
    QTest::addColumn<GapKind>("kind");
    QTest::addColumn<QStringList>("forms"); // by subject 0, 1, 2
    QTest::addRow("3, gap 0, time")
        << 3 << 0 << GapKind::Place << QStringList{"Kilenckor", "Kilenckor", "Kilenckor"};
    QTest::addRow("3, gap 1") << 3 << 1 << GapKind::Verb
                              << QStringList{"kilép", "kilépünk", "kiléptek"};
    QTest::addRow("3, gap 18") << 3 << 18 << GapKind::Verb
                               << QStringList{"esznek", "eszünk", "esztek"};
    QTest::addRow("3, gap 19, object")
        << 3 << 19 << GapKind::Object
        << QStringList{"egy szendvicset", "egy szendvicset", "egy szendvicset"};
    // The same form three times: this verb keeps its own subject, whichever one the learner chose.
    QTest::addRow("3, gap 21, Kati")
        << 3 << 21 << GapKind::Verb << QStringList{"kér", "kér", "kér"};
    QTest::addRow("3, gap 23, one person")
        << 3 << 23 << GapKind::Verb << QStringList{"iszik", "iszom", "iszol"};
    QTest::addRow("3, gap 25") << 3 << 25 << GapKind::Verb
                               << QStringList{"kijönnek", "kijövünk", "kijöttök"};
    QTest::addRow("3, gap 35, prefix after")
        << 3 << 35 << GapKind::Verb
        << QStringList{"érkeznek haza", "érkezünk haza", "érkeztek haza"};
    QTest::addRow("4, gap 0") << 4 << 0 << GapKind::Verb
                              << QStringList{"mérnök", "mérnök vagyok", "mérnök vagy"};
    QTest::addRow("4, gap 1, place")
        << 4 << 1 << GapKind::Place
        << QStringList{"egy budapesti gyárban", "egy budapesti gyárban", "egy budapesti gyárban"};
    QTest::addRow("4, gap 4") << 4 << 4 << GapKind::Verb << QStringList{"lakik", "lakom", "laksz"};
    // The full stop of the sentence before belongs to this gap's forms, so it is part of the
    // answer too.
    QTest::addRow("4, gap 10") << 4 << 10 << GapKind::Verb
                               << QStringList{". Odamegy", ". Odamegyek", ". Odamész"};
    QTest::addRow("4, gap 14") << 4 << 14 << GapKind::Verb
                               << QStringList{"nem ül le", "nem ülök le", "nem ülsz le"};
    QTest::addRow("4, gap 22") << 4 << 22 << GapKind::Verb << QStringList{"megy", "megyek", "mész"};
}

// A few gaps as the lesson has them: their kind and their forms.
void StoriesTest::namedGaps()
{
    QFETCH(int, exercise);
    QFETCH(int, gap);
    QFETCH(GapKind, kind);
    QFETCH(QStringList, forms);
    const GapEntry &entry = dataOf(exercise).gaps[std::size_t(gap)];
    QCOMPARE(entry.kind, kind);
    for (int s = 0; s < subjectCount; ++s)
        QCOMPARE(entry.forms[std::size_t(s)].toString(), forms[s]);
}

// Row names begin with exercise and subject, so "3/1" is exercise 3 with subject 1. Where left
// equals typed, the test also expects that no squeeze is reported.
void StoriesTest::nextJudgesTheCurrentGap_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("left"); // the gap's text after the squeeze

    // Squeezing leaves one blank at each end where there were any. The comparison trims a copy, so
    // the answer counts while the blanks stay in the gap.
    QTest::addRow("3/0, gap 0, outer blanks")
        << 3 << 0 << 0 << "  Kilenckor " << int(Solved) << " Kilenckor ";
    QTest::addRow("3/0, gap 0, small letter")
        << 3 << 0 << 0 << "kilenckor" << int(Wrong) << "kilenckor";
    QTest::addRow("3/0, gap 10, doubled blank")
        << 3 << 0 << 10 << "a fák   között" << int(Solved) << "a fák között";
    QTest::addRow("3/0, gap 1, kilép in blanks")
        << 3 << 0 << 1 << " kilép  " << int(Solved) << " kilép ";
    QTest::addRow("3/0, gap 1, kilépnek") << 3 << 0 << 1 << "kilépnek" << int(Solved) << "kilépnek";
    // kilépnek is not the table's form but is taken for subject 0 in gap 1. That second look sees
    // the text squeezed yet untrimmed, so one outer blank is enough to refuse it, while kilép
    // above passes with blanks on both sides.
    QTest::addRow("3/0, gap 1, kilépnek and a blank")
        << 3 << 0 << 1 << "kilépnek " << int(Wrong) << "kilépnek ";
    QTest::addRow("3/0, gap 1, blanks and kilépnek")
        << 3 << 0 << 1 << "  kilépnek" << int(Wrong) << " kilépnek";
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
    // The advice looks at how the text ends: blanks in front don't matter, but the blank after the
    // word in the next row hides the ending.
    QTest::addRow("4/1, gap 2, blanks and dolgozok")
        << 4 << 1 << 2 << "  dolgozok" << int(Advised) << " dolgozok";
    QTest::addRow("4/1, gap 2, dolgozok and a blank")
        << 4 << 1 << 2 << "dolgozok " << int(Wrong) << "dolgozok ";
    QTest::addRow("4/1, gap 3, utazok") << 4 << 1 << 3 << "utazok" << int(Advised) << "utazok";
    QTest::addRow("4/1, gap 4, lakok") << 4 << 1 << 4 << "lakok" << int(Advised) << "lakok";
    QTest::addRow("4/2, gap 2, dolgozok") << 4 << 2 << 2 << "dolgozok" << int(Wrong) << "dolgozok";
    QTest::addRow("4/0, gap 2, dolgozok") << 4 << 0 << 2 << "dolgozok" << int(Wrong) << "dolgozok";
    // Ends in "ok" with subject 1 as well, but this gap gives no advice, unlike gaps 2, 3 and 4.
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

    // 1 << 20 is 1,048,576 characters, each two bytes in a QString.
    const QString megabyte(1 << 20, u'a');
    const QString blanks(1 << 20, u' ');
    QTest::addRow("control characters")
        << 3 << 0 << 0 << "Kilenckor\t\x01" << int(Wrong) << "Kilenckor\t\x01";
    QTest::addRow("line break") << 3 << 0 << 0 << "Kilenckor\r\n" << int(Wrong) << "Kilenckor\r\n";
    QTest::addRow("outside the basic plane")
        << 3 << 0 << 15 << "Délben😀" << int(Wrong) << "Délben😀";
    // Looks like Délben, but the accent is a character of its own after a plain e. The texts are
    // compared without normalising, so the two differ.
    QTest::addRow("combining accent")
        << 3 << 0 << 15 << "De\u0301lben" << int(Wrong) << "De\u0301lben";
    QTest::addRow("a megabyte") << 4 << 1 << 2 << megabyte << int(Wrong) << megabyte;
    // Squeezed to one blank and trimmed to nothing, which is judged as a wrong answer, not passed
    // over.
    QTest::addRow("a megabyte of blanks") << 4 << 1 << 3 << blanks << int(Wrong) << " ";
    QTest::addRow("a megabyte ending in ok")
        << 4 << 1 << 4 << megabyte + "ok" << int(Advised) << megabyte + "ok";
}

// Next squeezes the gap's text, compares it trimmed and then gives the
// story's second look: right locks and moves on, wrong is refused and gives
// the focus back, advice only tells.
void StoriesTest::nextJudgesTheCurrentGap()
{
    QFETCH(int, exercise);
    QFETCH(int, subject);
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(int, outcome);
    QFETCH(QString, left);
    StoryRun run(exercise);
    run.flow.chooseSubject(subject);
    run.flow.start();
    // Clears what choosing the subject and starting recorded, so that the events compared below
    // are the answer's alone.
    run.record.take();
    run.answer(gap, typed);

    QCOMPARE(run.flow.text(gap), left);
    QCOMPARE(run.flow.isSolved(gap), outcome == Solved);
    // One, whichever gap it was: the rows answer a gap in the middle of the story without solving
    // those before it.
    QCOMPARE(run.flow.solved(), outcome == Solved ? 1 : 0);
    QStringList said;
    // A squeeze is reported only if it changed the text, and before the verdict.
    if (left != typed)
        said.append(QStringLiteral("squeezed %1").arg(gap));
    switch (outcome) {
    case Solved:
        said << QStringLiteral("solved %1").arg(gap)
             << QStringLiteral("focus %1").arg((gap + 1) % run.gapCount());
        break;
    case Wrong:
        said << QStringLiteral("rejected %1").arg(gap) << QStringLiteral("focus %1").arg(gap);
        break;
    case Advised:
        // No focus event is expected here, and the gap stays the current one.
        said << QStringLiteral("advice ") + commute::ikAdvice.toString();
        break;
    }
    QCOMPARE(run.record.events, said);
    QCOMPARE(run.flow.gap(), outcome == Solved ? (gap + 1) % run.gapCount() : gap);
}

QTEST_GUILESS_MAIN(StoriesTest)
#include "tst_stories.moc"
