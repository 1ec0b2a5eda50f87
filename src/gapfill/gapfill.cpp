// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/gapfill.h"

#include "gapfill/story.h"
#include "shared/answertext.h"
#include "shared/texts.h"

namespace rivek {

namespace {
// Besides being a label, this text is the flow's only record that a run was completed: start()
// compares the button's caption with it, ampersand included.
const QString restartCaption = QStringLiteral("&Restart");
} // namespace

// Both references are kept, so view and story must outlive the flow. Nothing is read from them
// until load().
GapFill::GapFill(GapView &view, Story &story) : m_view(view), m_story(story) {}

int GapFill::gapCount() const
{
    return static_cast<int>(m_story.data().gaps.size());
}

// Only the third-person list is filled here, since subject 0 is the initial choice. The other
// lists get one blank per gap, so that indexing by gap is valid before their subject is chosen.
void GapFill::load()
{
    const auto count = static_cast<std::size_t>(gapCount());
    m_firstPersonForms.assign(count, QString());
    m_secondPersonForms.assign(count, QString());
    m_targets.assign(count, QString());

    m_subject = 0;
    fillThirdPersonForms();
    m_title = lessonTitle(m_story.data().captionSuffix);
    m_view.setCaption(m_title);
    fillBases();
    m_lastGap = gapCount() - 1;
}

// The first gap comes from the story's data and need not be gap 0, which is where start() goes.
void GapFill::shown()
{
    giveFocus(m_story.data().firstGap);
}

// The list is rebuilt with one form per gap in data order, so a gap's number is also its index
// here. Subject 0 is the third person, 1 the first and 2 the second.
void GapFill::fillForms(std::vector<QString> &list, int subject)
{
    list.clear();
    for (const GapEntry &entry : m_story.data().gaps)
        list.push_back(entry.forms[static_cast<std::size_t>(subject)].toString());
}

void GapFill::fillBases()
{
    m_bases.clear();
    for (const GapEntry &entry : m_story.data().gaps)
        m_bases.push_back(entry.base.toString());
}

void GapFill::fillThirdPersonForms()
{
    fillForms(m_thirdPersonForms, 0);
}
void GapFill::fillFirstPersonForms()
{
    fillForms(m_firstPersonForms, 1);
}
void GapFill::fillSecondPersonForms()
{
    fillForms(m_secondPersonForms, 2);
}

// An entry outside 0 to 2 leaves the old subject in force. The targets and the fixed texts are not
// touched here: a target is renewed when its gap is next focused, checked or solved, and the fixed
// texts change at start().
void GapFill::chooseSubject(int subject)
{
    if (subject == 0)
        fillThirdPersonForms();
    else if (subject == 1)
        fillFirstPersonForms();
    else if (subject == 2)
        fillSecondPersonForms();
    else
        return;
    m_subject = subject;
}

const std::vector<QString> &GapFill::subjectForms() const
{
    if (m_subject == 1)
        return m_firstPersonForms;
    if (m_subject == 2)
        return m_secondPersonForms;
    return m_thirdPersonForms;
}

// There is no range check, so m_gap must be a valid index. With gap 4 and subject 1, m_targets[4]
// becomes m_firstPersonForms[4].
void GapFill::takeTargetForm()
{
    const auto i = static_cast<std::size_t>(m_gap);
    m_targets[i] = subjectForms()[i];
}

void GapFill::gapFocused(int gap)
{
    if (!isGap(gap))
        return;
    m_gap = gap;
    takeTargetForm();
    m_story.gapFocused(gap, m_view);
}

// The window keeps quiet about focus moves made through focusGap(), so gapFocused() has to be
// called here for the target and the picture to follow.
void GapFill::giveFocus(int gap)
{
    if (!isGap(gap))
        return;
    m_view.focusGap(gap);
    gapFocused(gap);
}

void GapFill::start()
{
    m_view.setEnabled(GapControl::Next, true);
    m_view.setDefault(GapControl::Next, true);
    m_view.setEnabled(GapControl::Solution, true);

    // Before the first completion this block is skipped, so pressing Start again keeps typed
    // answers, locks and the count.
    if (m_view.startCaption() == restartCaption) {
        for (int i = 0; i < gapCount(); ++i) {
            m_view.setGapText(i, m_bases[static_cast<std::size_t>(i)]);
            GapLook look = m_view.gapLook(i);
            // A gap that is still open already has its open look. For a locked one, the kind is
            // worked out from its solved background colour.
            if (look.locked) {
                switchGapLook(look, kindOfSolvedColour(look.background));
                m_view.setGapLook(i, look);
            }
        }
        // The count has to equal the number of locked gaps, so it is cleared together with the
        // locks.
        m_solved = 0;
    }

    giveFocus(0);
    takeTargetForm();
    for (const SubjectText &fixed : m_story.data().subjectTexts)
        m_view.setFixedText(fixed.box, fixed.texts[static_cast<std::size_t>(m_subject)].toString());
}

void GapFill::next()
{
    if (!isGap(m_gap))
        return;
    const QString typed = m_view.gapText(m_gap);
    const QString squeezed = squeezeBlanks(typed);
    if (squeezed != typed)
        m_view.setGapText(m_gap, squeezed);
    // The subject may have changed since the gap took the focus, so the target is renewed before
    // comparing.
    takeTargetForm();

    if (answerMatches(squeezed, m_targets[static_cast<std::size_t>(m_gap)])) {
        acceptGap();
        return;
    }
    // The story is asked only after the plain comparison fails, and may still accept a variant,
    // such as "kilépnek" in exercise 3's gap 1.
    const Recheck second = m_story.recheck(m_gap, m_subject, squeezed);
    switch (second.verdict) {
    case Recheck::Verdict::Accept:
        acceptGap();
        break;
    // Advice leaves the gap open and uncounted, without the beep of a wrong answer.
    case Recheck::Verdict::Advise:
        m_view.message(MessageIcon::Exclamation, m_title, second.advice.toString());
        break;
    case Recheck::Verdict::Wrong:
        rejectGap();
        break;
    }
}

void GapFill::acceptGap()
{
    GapLook look = m_view.gapLook(m_gap);
    // A locked gap was counted when it was first solved. Answering it again must not raise
    // m_solved, or the run would end with gaps still open.
    if (!look.locked) {
        switchGapLook(look, kindOfOpenColour(look.background));
        m_view.setGapLook(m_gap, look);
        ++m_solved;
    }
    if (m_solved == gapCount()) {
        m_view.message(MessageIcon::Exclamation, m_title, accomplishedText);
        m_view.setStartCaption(restartCaption);
        m_view.setDefault(GapControl::Next, false);
        m_view.setEnabled(GapControl::Next, false);
        m_view.setEnabled(GapControl::Solution, false);
    } else {
        focusNextOpenGap();
    }
}

void GapFill::focusNextOpenGap()
{
    // One full turn at most: the count says a gap is open, the locks must agree.
    for (int n = 0; n < gapCount(); ++n) {
        // Steps forward and wraps round: with 36 gaps, 35 is followed by 0. If every gap turns out
        // locked, the full turn brings m_gap back to where it began.
        m_gap = m_gap >= m_lastGap ? 0 : m_gap + 1;
        if (!m_view.gapLook(m_gap).locked) {
            giveFocus(m_gap);
            return;
        }
    }
}

// The typed text stays in the gap for correcting, and the focus returns there after the message.
void GapFill::rejectGap()
{
    m_view.beep();
    m_view.message(MessageIcon::Exclamation, m_title, wrongAnswerText);
    giveFocus(m_gap);
}

void GapFill::showSolution()
{
    if (!isGap(m_gap))
        return;
    // Show what Next would accept now, also right after a change of subject.
    takeTargetForm();
    m_view.message(MessageIcon::Exclamation, m_title,
                   QStringLiteral("The correct solution is: ") +
                       m_targets[static_cast<std::size_t>(m_gap)]);
    giveFocus(m_gap);
}

} // namespace rivek
