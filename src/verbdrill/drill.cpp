// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/drill.h"

#include "shared/answertext.h"
#include "shared/random.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "verbdrill/drillslips.h"
#include "verbdrill/questionset.h"

namespace rivek {

namespace {
// Runs the drill as a small state machine over one shared state, telling listeners of each step by
// signals. Starting draws and presents a first item; a right answer goes into the transcript and
// leads to the next item or to the end of the run, while a wrong one leaves the state alone. Basic
// and question runs mark answered items so that none comes twice, whereas a Plus run counts its
// draws and may repeat a frame. State is changed before the signal that reports it, so listeners
// can read it while handling the signal.
constexpr int basicItems = basicset::itemCount;
// Plus draws from all 72 frames, the 19 basic ones included.
constexpr int plusItems = basicset::frameCount;
constexpr int questionItems = questionset::itemCount;
} // namespace

VerbDrill::VerbDrill(RandomSource &random, DrillExercise exercise, DrillEntry entry,
                     QObject *parent)
    : QObject(parent), m_random(random)
{
    m_state.exercise = exercise;
    m_state.entry = entry;
    m_state.title = lessonTitle(exercise == DrillExercise::VerbForms ? u": 1." : u": 2a.");
}

void VerbDrill::start()
{
    if (!m_state.startEnabled())
        return;
    // Read before the phase is overwritten, since only a run begun from Accomplished clears the
    // old transcript.
    const bool restart = m_state.phase == DrillPhase::Accomplished;
    m_state.phase = DrillPhase::Running;
    m_state.restarted = restart;
    m_state.enterAnswers = true;
    m_state.pictureShown = true;
    if (restart)
        Q_EMIT transcriptCleared();
    m_state.answered.reset();
    m_state.presented = 1;

    // The new offer is held back until runStarted has gone out. A Plus run leaves it as it is, so
    // offerPlus() then emits nothing.
    PlusOffer plus = m_state.plus;
    switch (m_state.itemSet()) {
    case DrillSet::Basic:
        m_state.pictureFramed = true;
        plus = PlusOffer::Waiting;
        m_state.item.index = draw(0, basicItems - 1);
        presentBasicItem();
        break;
    case DrillSet::Plus:
        m_state.pictureFramed = true;
        m_state.drawCount = 0;
        m_state.item.index = draw(0, plusItems - 1);
        // A Plus item begins with an empty answer box, the first one too.
        Q_EMIT sentenceCleared();
        presentPlusItem();
        break;
    case DrillSet::Questions:
        m_state.pictureFramed = false;
        plus = PlusOffer::Hidden;
        m_state.item.index = draw(0, questionItems - 1);
        // The first question of a run has no blank before its ending.
        presentQuestion(QString());
        break;
    }
    // The focus is in the answer box before Start is withdrawn under it.
    Q_EMIT itemPresented(m_state.item, QString());
    Q_EMIT runStarted();
    offerPlus(plus);
}

void VerbDrill::next(const QString &typed)
{
    if (m_state.phase != DrillPhase::Running)
        return;
    const QString answer = squeezeBlanks(typed);
    if (answerMatches(answer, m_state.item.expected))
        acceptAnswer();
    else
        Q_EMIT answerRejected(answer, drillSlipLine(answer, m_state.item.expected));
}

void VerbDrill::acceptAnswer()
{
    // Built first, because presentNextItem() replaces the item it is made from.
    const QString line = transcriptLine();
    if (m_state.itemSet() != DrillSet::Plus)
        m_state.answered.set(static_cast<std::size_t>(m_state.item.index));
    Q_EMIT sentenceCleared();
    Q_EMIT transcriptLineAdded(line);
    presentNextItem(line);
}

// Uses the expected form, not the typed text. An empty head still leaves its blank, so basic item
// 0 gives " bemegyek a szobába" and a line break.
QString VerbDrill::transcriptLine() const
{
    const auto at = static_cast<std::size_t>(m_state.item.index);
    const QChar blank = u' ';
    const QString &answer = m_state.item.expected;
    if (m_state.itemSet() == DrillSet::Questions)
        return m_state.item.beforeGap + blank + answer + blank +
               questionset::questions[at].ending.toString() + lineBreak;
    return basicset::heads[at].toString() + blank + answer + blank +
           basicset::tails[at].toString() + lineBreak;
}

// Redraws until it hits an open index, so at least one below count must be unanswered;
// presentNextItem() checks this before calling.
void VerbDrill::drawOpenItem(int count)
{
    do {
        m_state.item.index = draw(0, count - 1);
    } while (m_state.answered.test(static_cast<std::size_t>(m_state.item.index)));
}

void VerbDrill::presentNextItem(const QString &acceptedLine)
{
    // The count says an item is left; the answered list must agree, or the
    // redraw would never end.
    const auto anyOpen = [this](int count) {
        // presented includes the item just answered: after the 19th basic answer 19 < 19 fails and
        // the run ends.
        return m_state.presented < count && m_state.answered.count() < std::size_t(count);
    };
    switch (m_state.itemSet()) {
    case DrillSet::Basic:
        if (!anyOpen(basicItems)) {
            finishRun();
            return;
        }
        drawOpenItem(basicItems);
        ++m_state.presented;
        presentBasicItem();
        break;
    case DrillSet::Plus:
        if (m_state.presented >= plusRunLength) {
            Q_EMIT drawsUsedUp();
            finishRun();
            return;
        }
        m_state.item.index = draw(0, plusItems - 1);
        ++m_state.presented;
        m_state.drawCount = m_state.presented;
        presentPlusItem();
        break;
    case DrillSet::Questions:
        if (!anyOpen(questionItems)) {
            finishRun();
            return;
        }
        drawOpenItem(questionItems);
        ++m_state.presented;
        presentQuestion(QStringLiteral(" "));
        break;
    }
    Q_EMIT itemPresented(m_state.item, acceptedLine);
}

// Handlers of runAccomplished still see the run's counts, which are cleared only afterwards. The
// Finishing phase makes next() and showSolution() return at once meanwhile.
void VerbDrill::finishRun()
{
    // Under the message the run still shows, but Next is withdrawn.
    m_state.phase = DrillPhase::Finishing;
    m_state.enterAnswers = false;
    Q_EMIT runAccomplished();

    m_state.phase = DrillPhase::Accomplished;
    m_state.pictureShown = false;
    m_state.presented = 0;
    m_state.answered.reset();
    // Only a basic run sets Waiting, so finishing a Plus or question run does not bring up the
    // offer.
    if (m_state.plus == PlusOffer::Waiting)
        offerPlus(PlusOffer::Offered);
    Q_EMIT restartOffered();
}

void VerbDrill::showSolution()
{
    if (m_state.phase != DrillPhase::Running)
        return;
    Q_EMIT solutionShown(m_state.item.expected);
}

void VerbDrill::offerPlus(PlusOffer offer)
{
    if (m_state.plus == offer)
        return;
    m_state.plus = offer;
    Q_EMIT plusOfferChanged(offer);
}

// What the switches leave: no run, the sentence and transcript empty, no
// picture. The Plus button stays as it was.
void VerbDrill::resetRun()
{
    m_state.phase = DrillPhase::Ready;
    m_state.restarted = false;
    m_state.plusRun = false;
    m_state.presented = 0;
    m_state.answered.reset();
    m_state.drawCount = 0;
    m_state.item = DrillItem{};
    m_state.pictureShown = false;
    Q_EMIT sentenceCleared();
    Q_EMIT transcriptCleared();
}

void VerbDrill::switchToPlus()
{
    resetRun();
    // Has to follow resetRun(), which clears the flag, and come before the signal, so that
    // listeners find the Plus run already chosen.
    m_state.plusRun = true;
    Q_EMIT exerciseSwitched();
    offerPlus(PlusOffer::Hidden);
}

void VerbDrill::switchToVerbForms()
{
    m_state.exercise = DrillExercise::VerbForms;
    m_state.entry = DrillEntry::Switched;
    resetRun();
    Q_EMIT exerciseSwitched();
}

// 2a shows its empty picture box before the first sign.
void VerbDrill::switchToQuestions()
{
    m_state.exercise = DrillExercise::Questions;
    m_state.entry = DrillEntry::Switched;
    resetRun();
    // Set after resetRun(), which would hide the picture again.
    m_state.pictureShown = true;
    Q_EMIT exerciseSwitched();
}

// Callers pass count - 1 as high, so a basic draw asks for 0 to 18.
int VerbDrill::draw(int low, int high)
{
    return drawBetween(m_random, low, high);
}

} // namespace rivek
