// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/gapslips.h"

#include "shared/answertext.h"

namespace rivek {

slips::Knowledge gapKnowledge(const StoryData &story, int gap, int subject)
{
    const GapEntry &entry = story.gaps[std::size_t(gap)];
    const QStringView expected = entry.forms[std::size_t(subject)];
    slips::Knowledge known;
    known.verb = entry.kind == GapKind::Verb;
    known.place = entry.kind == GapKind::Place;
    // Some bases hold runs of blanks; the answer they are compared with has none.
    known.base = trimBlanks(squeezeBlanks(entry.base)).toString();
    if (known.base == expected)
        known.base.clear();
    known.subject = story.subjects[std::size_t(subject)].toString();
    for (int other = 0; other < subjectCount; ++other) {
        const QStringView form = entry.forms[std::size_t(other)];
        // A form that is also the base is named as the base left standing.
        if (form == expected || form == known.base)
            continue;
        known.otherSubjects.push_back(
            {form.toString(), story.subjects[std::size_t(other)].toString()});
    }
    return known;
}

slips::Line gapSlipLine(const StoryData &story, int gap, int subject, QStringView squeezed)
{
    const QStringView expected = story.gaps[std::size_t(gap)].forms[std::size_t(subject)];
    return slips::lineOf(slips::findSlip(squeezed, expected, gapKnowledge(story, gap, subject)));
}

} // namespace rivek
