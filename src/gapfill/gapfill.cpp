// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/gapfill.h"

#include "gapfill/gapslips.h"
#include "shared/answertext.h"
#include "shared/texts.h"

namespace rivek {

// The title and the strip are made from data(), which needs the story in place. Members are
// initialised in the order the class declares them, so m_story has to stay declared before both.
GapFill::GapFill(std::unique_ptr<const Story> story, QObject *parent)
    : QObject(parent), m_story(std::move(story)), m_title(lessonTitle(data().captionSuffix)),
      m_strip(data().pictures)
{
    m_gaps.reserve(data().gaps.size());
    for (const GapEntry &entry : data().gaps)
        m_gaps.push_back({entry.kind, false, entry.atLoad.toString()});
}

// Reads the subject chosen now, so a change of subject changes the wanted answer at once: gap 2 of
// the commute goes from "dolgozom" to "dolgozol".
QString GapFill::target() const
{
    return data().gaps[std::size_t(m_gap)].forms[std::size_t(m_subject)].toString();
}

// Until the first Start the boxes show the story's own texts. After it they follow the subject
// held at the last Start, not the one chosen since. A box without a subject text falls back to the
// fixed table, and an unknown number gives an empty string.
QString GapFill::fixedText(int box) const
{
    if (m_fixedTextsSubject) {
        for (const SubjectText &named : data().subjectTexts) {
            if (named.box == box)
                return named.texts[std::size_t(*m_fixedTextsSubject)].toString();
        }
    }
    for (const FixedEntry &entry : data().fixed) {
        if (entry.box == box)
            return entry.text.toString();
    }
    return {};
}

void GapFill::shown()
{
    giveFocus(data().firstGap);
}

void GapFill::chooseSubject(int subject)
{
    if (subject < 0 || subject >= subjectCount || subject == m_subject)
        return;
    m_subject = subject;
    Q_EMIT subjectChanged(subject);
}

void GapFill::start()
{
    // Only a run that has been accomplished is reopened; before that Start
    // only goes back to the first gap.
    const bool reopen = m_phase == Phase::Accomplished || m_phase == Phase::RunningAgain;
    m_phase = reopen ? Phase::RunningAgain : Phase::Running;
    if (reopen) {
        for (std::size_t i = 0; i < m_gaps.size(); ++i)
            m_gaps[i] = {m_gaps[i].kind, false, data().gaps[i].base.toString()};
        // The count must equal the number of solved flags, so both are cleared before anyone hears
        // of the reopening.
        m_solved = 0;
        Q_EMIT gapsReopened();
    }
    giveFocus(0);
    // Set before changed() goes out, so that a listener asking for the fixed texts gets those of
    // the new run.
    m_fixedTextsSubject = m_subject;
    Q_EMIT changed();
}

void GapFill::gapFocused(int gap)
{
    if (!isGap(gap))
        return;
    m_gap = gap;
    followWithStrip();
}

// The squeezed text is stored before it is judged, because rejectGap reads it back for the slip
// line. Advice leaves the gap unsolved and the focus where it was.
void GapFill::next(const QString &typed)
{
    GapState &current = m_gaps[std::size_t(m_gap)];
    current.text = squeezeBlanks(typed);
    if (current.text != typed)
        Q_EMIT answerSqueezed(m_gap);

    if (answerMatches(current.text, target())) {
        acceptGap();
        return;
    }
    const Recheck second = m_story->recheck(m_gap, m_subject, current.text);
    switch (second.verdict) {
    case Recheck::Verdict::Accept:
        acceptGap();
        break;
    case Recheck::Verdict::Advise:
        Q_EMIT adviceGiven(translated(second.advice));
        break;
    case Recheck::Verdict::Wrong:
        rejectGap();
        break;
    }
}

void GapFill::acceptGap()
{
    GapState &current = m_gaps[std::size_t(m_gap)];
    // A solved gap is passed over, not counted again.
    if (!current.solved) {
        current.solved = true;
        ++m_solved;
        Q_EMIT gapSolved(m_gap);
    }
    if (m_solved == gapCount()) {
        m_phase = Phase::Accomplished;
        // The message comes while the buttons are still those of the run.
        Q_EMIT runAccomplished();
        Q_EMIT changed();
    } else {
        focusNextOpenGap();
    }
}

void GapFill::focusNextOpenGap()
{
    // One full turn at most: the count says a gap is open.
    for (int n = 1; n <= gapCount(); ++n) {
        // Wraps past the last gap: from gap 24 of 25, n = 1 gives 0. The last n comes back to the
        // current gap itself.
        const int further = (m_gap + n) % gapCount();
        if (!isSolved(further)) {
            giveFocus(further);
            return;
        }
    }
}

void GapFill::rejectGap()
{
    Q_EMIT answerRejected(m_gap, gapSlipLine(data(), m_gap, m_subject, text(m_gap)));
    giveFocus(m_gap);
}

void GapFill::showSolution()
{
    // What Next would accept now, also right after a change of subject.
    Q_EMIT solutionShown(target());
    giveFocus(m_gap);
}

// Stepping moves the strip alone; the current gap stays, and the next focus makes the strip follow
// its gap again.
void GapFill::stepStripBack()
{
    if (!m_strip.hasPictures())
        return;
    m_strip.stepBack();
    Q_EMIT stripMoved(m_strip.position());
}

void GapFill::stepStripOn()
{
    if (!m_strip.hasPictures())
        return;
    m_strip.stepOn();
    Q_EMIT stripMoved(m_strip.position());
}

void GapFill::giveFocus(int gap)
{
    if (!isGap(gap))
        return;
    // Set before the signal, so that a listener already finds the new gap as the current one.
    m_gap = gap;
    Q_EMIT focusMoved(gap);
    followWithStrip();
}

void GapFill::followWithStrip()
{
    if (m_strip.follow(data().gaps[std::size_t(m_gap)].picture))
        Q_EMIT stripMoved(m_strip.position());
}

} // namespace rivek
