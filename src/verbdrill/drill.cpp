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
constexpr int basicItems = basicset::itemCount;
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
    const bool restart = m_state.phase == DrillPhase::Accomplished;
    m_state.phase = DrillPhase::Running;
    m_state.restarted = restart;
    m_state.enterAnswers = true;
    m_state.pictureShown = true;
    m_state.focus = DrillFocus::Keep;
    if (restart)
        m_state.transcript.clear();
    m_state.answered.reset();

    switch (m_state.itemSet()) {
    case DrillSet::Basic:
        m_state.pictureFramed = true;
        m_state.plus = PlusOffer::Waiting;
        m_state.item.index = draw(0, basicItems - 1);
        presentBasicItem();
        break;
    case DrillSet::Plus:
        m_state.pictureFramed = true;
        m_state.drawCount = 0;
        m_state.item.index = draw(0, plusItems - 1);
        presentPlusItem();
        break;
    case DrillSet::Questions:
        m_state.pictureFramed = false;
        m_state.plus = PlusOffer::Hidden;
        m_state.item.index = draw(0, questionItems - 1);
        // The first question of a run has no blank before its ending.
        presentQuestion(QString());
        break;
    }
    m_state.presented = 1;
    Q_EMIT changed();
}

void VerbDrill::next(const QString &typed)
{
    if (m_state.phase != DrillPhase::Running)
        return;
    m_state.focus = DrillFocus::Keep;
    m_state.answer = squeezeBlanks(typed);
    if (answerMatches(m_state.answer, m_state.item.expected))
        acceptAnswer();
    else
        Q_EMIT answerRejected(drillSlipLine(m_state.answer, m_state.item.expected));
    Q_EMIT changed();
}

void VerbDrill::acceptAnswer()
{
    clearSentence();
    const QString line = transcriptLine();
    if (m_state.itemSet() != DrillSet::Plus)
        m_state.answered.set(static_cast<std::size_t>(m_state.item.index));
    m_state.transcript += line;
    Q_EMIT answerAccepted(line);
    presentNextItem();
}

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

void VerbDrill::drawOpenItem(int count)
{
    do {
        m_state.item.index = draw(0, count - 1);
    } while (m_state.answered.test(static_cast<std::size_t>(m_state.item.index)));
}

void VerbDrill::presentNextItem()
{
    // The count says an item is left; the answered list must agree, or the
    // redraw would never end.
    const auto anyOpen = [this](int count) {
        return m_state.presented < count && m_state.answered.count() < std::size_t(count);
    };
    switch (m_state.itemSet()) {
    case DrillSet::Basic:
        if (anyOpen(basicItems)) {
            drawOpenItem(basicItems);
            ++m_state.presented;
            presentBasicItem();
        } else {
            finishRun();
        }
        break;
    case DrillSet::Plus:
        if (m_state.presented < plusRunLength) {
            m_state.item.index = draw(0, plusItems - 1);
            ++m_state.presented;
            m_state.drawCount = m_state.presented;
            presentPlusItem();
        } else {
            Q_EMIT drawsUsedUp();
            finishRun();
        }
        break;
    case DrillSet::Questions:
        if (anyOpen(questionItems)) {
            drawOpenItem(questionItems);
            ++m_state.presented;
            presentQuestion(QStringLiteral(" "));
        } else {
            finishRun();
        }
        break;
    }
}

void VerbDrill::finishRun()
{
    // Under the message the run still shows, but Next is withdrawn.
    m_state.phase = DrillPhase::Finishing;
    m_state.enterAnswers = false;
    Q_EMIT runAccomplished();

    m_state.phase = DrillPhase::Accomplished;
    m_state.pictureShown = false;
    if (m_state.plus == PlusOffer::Waiting)
        m_state.plus = PlusOffer::Offered;
    clearSentence();
    m_state.focus = DrillFocus::Start;
    m_state.presented = 0;
    m_state.answered.reset();
}

void VerbDrill::showSolution()
{
    if (m_state.phase != DrillPhase::Running)
        return;
    m_state.focus = DrillFocus::Keep;
    Q_EMIT solutionShown(m_state.item.expected);
    m_state.focus = DrillFocus::Answer;
    Q_EMIT changed();
}

void VerbDrill::showItem()
{
    m_state.beforeGap = m_state.item.beforeGap;
    m_state.afterGap = m_state.item.afterGap;
    m_state.hint = m_state.item.hint;
    m_state.focus = DrillFocus::Answer;
    Q_EMIT itemPresented(m_state.item.picture);
}

void VerbDrill::clearSentence()
{
    m_state.beforeGap.clear();
    m_state.answer.clear();
    m_state.afterGap.clear();
    m_state.hint.clear();
}

// What the switches leave: no run, the boxes and transcript empty, no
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
    clearSentence();
    m_state.transcript.clear();
    m_state.pictureShown = false;
    m_state.focus = DrillFocus::Keep;
}

void VerbDrill::switchToPlus()
{
    resetRun();
    m_state.plusRun = true;
    m_state.plus = PlusOffer::Hidden;
    Q_EMIT changed();
}

void VerbDrill::switchToVerbForms()
{
    m_state.exercise = DrillExercise::VerbForms;
    m_state.entry = DrillEntry::Switched;
    resetRun();
    Q_EMIT changed();
}

// 2a shows its empty picture box before the first sign.
void VerbDrill::switchToQuestions()
{
    m_state.exercise = DrillExercise::Questions;
    m_state.entry = DrillEntry::Switched;
    resetRun();
    m_state.pictureShown = true;
    Q_EMIT changed();
}

void VerbDrill::edit(DrillBox box, const QString &text)
{
    switch (box) {
    case DrillBox::BeforeGap:
        m_state.beforeGap = text;
        break;
    case DrillBox::Answer:
        m_state.answer = text;
        break;
    case DrillBox::Transcript:
        m_state.transcript = text;
        break;
    }
}

int VerbDrill::draw(int low, int high)
{
    return drawBetween(m_random, low, high);
}

} // namespace rivek
