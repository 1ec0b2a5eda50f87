// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/gapfill.h"

#include "gapfill/story.h"
#include "shared/answertext.h"
#include "shared/globals.h"

namespace rivek {

namespace {
const QString restartCaption = QStringLiteral("&Restart");
} // namespace

GapFill::GapFill(GapView &view, Story &story) : m_view(view), m_story(story) {}

int GapFill::gapCount() const
{
    return static_cast<int>(m_story.data().gaps.size());
}

void GapFill::load()
{
    const auto count = static_cast<std::size_t>(gapCount());
    m_forms1.assign(count, QString());
    m_forms2.assign(count, QString());
    m_target.assign(count, QString());

    m_subject = 0;
    ige3lista();
    settexts();
    title += lessonSuffix;
    title += m_story.data().captionSuffix;
    m_view.setCaption(title);
    setcolours();
    baselista();
    m_lastgap = gapCount() - 1;
}

void GapFill::shown()
{
    giveFocus(m_story.data().firstGap);
}

void GapFill::fill(std::vector<QString> &list, int subject)
{
    list.clear();
    for (const GapEntry &entry : m_story.data().gaps)
        list.push_back(entry.forms[static_cast<std::size_t>(subject)].toString());
}

void GapFill::baselista()
{
    m_bases.clear();
    for (const GapEntry &entry : m_story.data().gaps)
        m_bases.push_back(entry.base.toString());
}

void GapFill::ige3lista()
{
    fill(m_forms3, 0);
}
void GapFill::ige1lista()
{
    fill(m_forms1, 1);
}
void GapFill::ige2lista()
{
    fill(m_forms2, 2);
}

void GapFill::combo1Click(int entry)
{
    if (entry == 0)
        ige3lista();
    else if (entry == 1)
        ige1lista();
    else if (entry == 2)
        ige2lista();
    else
        return;
    m_subject = entry;
}

const std::vector<QString> &GapFill::subjectForms() const
{
    if (m_subject == 1)
        return m_forms1;
    if (m_subject == 2)
        return m_forms2;
    return m_forms3;
}

void GapFill::szem()
{
    const auto i = static_cast<std::size_t>(m_gap);
    m_target[i] = subjectForms()[i];
}

void GapFill::gapFocus(int gap)
{
    if (!isGap(gap))
        return;
    m_gap = gap;
    szem();
    m_story.gapFocused(gap, m_view);
}

void GapFill::giveFocus(int gap)
{
    if (!isGap(gap))
        return;
    m_view.focusGap(gap);
    gapFocus(gap);
}

void GapFill::command1Click()
{
    m_view.setEnabled(GapCtl::Command2, true);
    m_view.setDefault(GapCtl::Command2, true);
    m_view.setEnabled(GapCtl::Command4, true);

    if (m_view.startCaption() == restartCaption) {
        for (int i = 0; i < gapCount(); ++i) {
            m_view.setGapText(i, m_bases[static_cast<std::size_t>(i)]);
            GapLook look = m_view.gapLook(i);
            if (look.locked) {
                stylegap(look, kindOfSolvedColour(look.background));
                m_view.setGapLook(i, look);
            }
        }
        m_solved = 0;
    }

    giveFocus(0);
    szem();
    for (const SubjectText &fixed : m_story.data().subjectTexts)
        m_view.setFixedText(fixed.box, fixed.texts[static_cast<std::size_t>(m_subject)].toString());
}

void GapFill::command2Click()
{
    if (!isGap(m_gap))
        return;
    const QString typed = m_view.gapText(m_gap);
    const QString squeezed = squeezespaces(typed);
    if (squeezed != typed)
        m_view.setGapText(m_gap, squeezed);
    szem();

    if (answerMatches(squeezed, m_target[static_cast<std::size_t>(m_gap)])) {
        Oke();
        return;
    }
    const Recheck second = m_story.recheck(m_gap, m_subject, squeezed);
    switch (second.verdict) {
    case Recheck::Verdict::Accept:
        Oke();
        break;
    case Recheck::Verdict::Advise:
        m_view.message(MessageIcon::Exclamation, title, second.advice.toString());
        break;
    case Recheck::Verdict::Wrong:
        Hiba();
        break;
    }
}

void GapFill::Oke()
{
    GapLook look = m_view.gapLook(m_gap);
    if (!look.locked) {
        stylegap(look, kindOfOpenColour(look.background));
        m_view.setGapLook(m_gap, look);
        ++m_solved;
    }
    if (m_solved == gapCount()) {
        m_view.message(MessageIcon::Exclamation, title, donetext);
        m_view.setStartCaption(restartCaption);
        m_view.setDefault(GapCtl::Command2, false);
        m_view.setEnabled(GapCtl::Command2, false);
        m_view.setEnabled(GapCtl::Command4, false);
    } else {
        dodo();
    }
}

void GapFill::dodo()
{
    // One full turn at most: the count says a gap is open, the locks must agree.
    for (int n = 0; n < gapCount(); ++n) {
        m_gap = m_gap >= m_lastgap ? 0 : m_gap + 1;
        if (!m_view.gapLook(m_gap).locked) {
            giveFocus(m_gap);
            return;
        }
    }
}

void GapFill::Hiba()
{
    m_view.beep();
    m_view.message(MessageIcon::Exclamation, title, wrongtext);
    giveFocus(m_gap);
}

void GapFill::command4Click()
{
    if (!isGap(m_gap))
        return;
    m_view.message(MessageIcon::Exclamation, title,
                   QStringLiteral("The correct solution is: ") +
                       m_target[static_cast<std::size_t>(m_gap)]);
    giveFocus(m_gap);
}

} // namespace rivek
