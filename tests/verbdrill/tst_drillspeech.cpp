// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/aloud.h"
#include "shared/random.h"
#include "verbdrill/drill.h"
#include "verbdrill/drillspeech.h"

#include <QSignalSpy>
#include <QTest>

using namespace rivek;

namespace {

// Built from the shared pause itself, so the rows check where the pause falls and not how it is
// written.
const QString gap(aloud::pause);

// Puts a state together by hand, with no VerbDrill behind it. Fields not set here keep their
// defaults, so a row depends on nothing but the exercise, the run kind, the phase and the item.
DrillState running(DrillExercise exercise, bool plusRun, const DrillItem &item)
{
    DrillState state;
    state.exercise = exercise;
    state.plusRun = plusRun;
    state.phase = DrillPhase::Running;
    state.item = item;
    return state;
}

} // namespace

// Checks the text to be read aloud in two ways. Hand-made states and transcript lines pin down the
// spacing, the brackets and the silent phases; then whole runs through VerbDrill check that the
// item text and the answer text fit together for the items really drawn.
class DrillSpeechTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemIsItsSentenceWithAPauseForTheGap_data();
    void itemIsItsSentenceWithAPauseForTheGap();
    void answerIsTheFinishedSentence_data();
    void answerIsTheFinishedSentence();
    void everyItemWithItsAnswerInThePauseIsTheSentenceItFinishes_data();
    void everyItemWithItsAnswerInThePauseIsTheSentenceItFinishes();
};

void DrillSpeechTest::itemIsItsSentenceWithAPauseForTheGap_data()
{
    QTest::addColumn<DrillState>("state");
    QTest::addColumn<QString>("spoken");
    const auto item = [](QString before, QString after, QString hint = {}) {
        DrillItem made;
        made.beforeGap = before;
        made.afterGap = after;
        made.hint = hint;
        return made;
    };
    using E = DrillExercise;
    // The tail brings its own blank, so the expected text has one space after the pause and not
    // two.
    QTest::addRow("1, gap first") << running(E::VerbForms, false, item({}, u" a szobába"_qs))
                                  << gap + u" a szobába"_qs;
    // The brackets go but their words stay, and a blank is put before the pause. A tail of nothing
    // but a blank adds nothing after it.
    QTest::addRow("1, time in brackets, no tail")
        << running(E::VerbForms, false, item(u"(este)"_qs, u" "_qs)) << u"este "_qs + gap;
    // This tail has no blank of its own, so one has to be supplied after the pause. The hint is
    // left out because the exercise is VerbForms.
    QTest::addRow("Plus, the verb hint unsaid")
        << running(E::VerbForms, true, item({}, u"a hegyre"_qs, u"...megy..."_qs))
        << gap + u" a hegyre"_qs;
    // In this exercise the hint field holds the question, so here it is spoken. The full stop
    // outside the bracket is kept.
    QTest::addRow("2a, yes: the question first")
        << running(E::Questions, false,
                   item(u"Igen,"_qs, u"(az Operába)."_qs, u"Elmész az Operába?"_qs))
        << u"Elmész az Operába? Igen, "_qs + gap + u" az Operába."_qs;
    // The tail now starts with a blank, as endings do after the first item of a 2a run, and the
    // result must still have a single space.
    QTest::addRow("2a, no, after Restart")
        << running(E::Questions, false,
                   item(u"Nem,"_qs, u" (Pestre)."_qs, u"Visszasétálnak a lányok Pestre?"_qs))
        << u"Visszasétálnak a lányok Pestre? Nem, "_qs + gap + u" Pestre."_qs;

    // The item stays filled in and only the phase changes, so an empty result can come from
    // nothing but the phase.
    DrillState ready = running(E::VerbForms, false, item({}, u" a szobába"_qs));
    ready.phase = DrillPhase::Ready;
    QTest::addRow("before Start: nothing") << ready << QString();
    DrillState finishing = ready;
    finishing.phase = DrillPhase::Finishing;
    QTest::addRow("the last answer in: nothing") << finishing << QString();
    DrillState accomplished = ready;
    accomplished.phase = DrillPhase::Accomplished;
    QTest::addRow("accomplished: nothing") << accomplished << QString();
}

// Listen says the item waiting for its answer, and nothing outside a run.
void DrillSpeechTest::itemIsItsSentenceWithAPauseForTheGap()
{
    QFETCH(DrillState, state);
    QFETCH(QString, spoken);
    QCOMPARE(drillItemAloud(state), spoken);
}

void DrillSpeechTest::answerIsTheFinishedSentence_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("1") << u"bemegyek a szobába\r\n"_qs << u"bemegyek a szobába"_qs;
    // The empty tail leaves a blank before the line break; both have to go, along with the
    // brackets.
    QTest::addRow("1, brackets, blank at the end")
        << u"(este) hazamegyek \r\n"_qs << u"este hazamegyek"_qs;
    QTest::addRow("2a") << u"Igen, elmegyek (az Operába).\r\n"_qs
                        << u"Igen, elmegyek az Operába."_qs;
}

// After a right answer the sentence it finished, as the transcript has it.
void DrillSpeechTest::answerIsTheFinishedSentence()
{
    QFETCH(QString, line);
    QFETCH(QString, spoken);
    QCOMPARE(drillAnswerAloud(line), spoken);
}

void DrillSpeechTest::everyItemWithItsAnswerInThePauseIsTheSentenceItFinishes_data()
{
    QTest::addColumn<DrillExercise>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addRow("1") << DrillExercise::VerbForms << false;
    QTest::addRow("Plus") << DrillExercise::VerbForms << true;
    QTest::addRow("2a") << DrillExercise::Questions << false;
}

// Through whole runs of the flow: each item said holds one pause, no
// bracket and no line break, and with the answer in the pause it ends in
// the sentence the answer finished.
void DrillSpeechTest::everyItemWithItsAnswerInThePauseIsTheSentenceItFinishes()
{
    QFETCH(DrillExercise, exercise);
    QFETCH(bool, plus);
    SeededRandom random(30);
    VerbDrill drill(random, exercise, DrillEntry::FromMainMenu);
    // Connected before start(), so the spy holds the lines from the first answer on.
    QSignalSpy lines(&drill, &VerbDrill::transcriptLineAdded);
    if (plus)
        drill.switchToPlus();
    drill.start();
    int items = 0;
    // The last answer moves the phase on and ends the loop. A refused answer would add no line, so
    // the size check below would leave the test instead of looping for ever.
    while (drill.state().phase == DrillPhase::Running) {
        const QString said = drillItemAloud(drill.state());
        QCOMPARE(said.count(aloud::pause), 1);
        QVERIFY2(!said.contains(u'(') && !said.contains(u'\n'), qPrintable(said));
        // Made before next(), which moves the state on to another item with another expected
        // answer.
        QString answered = said;
        answered.replace(aloud::pause, drill.state().item.expected);
        drill.next(drill.state().item.expected);
        QCOMPARE(lines.size(), ++items);
        const QString finished = drillAnswerAloud(lines.last().first().toString());
        // Compares the end only, because in 2a the question comes first: "Elmész az Operába? Igen,
        // elmegyek az Operába." ends in "Igen, elmegyek az Operába."
        QVERIFY2(answered.endsWith(finished), qPrintable(answered + u" / "_qs + finished));
    }
    // Without this, a run that never got going would skip the loop and pass.
    QVERIFY(items > 0);
}

QTEST_GUILESS_MAIN(DrillSpeechTest)
#include "tst_drillspeech.moc"
