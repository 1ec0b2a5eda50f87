// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// The verb drill's procedures of its three item sets: what each set shows
// for an item and what it expects.
#include "verbdrill/drill.h"

#include "verbdrill/basicset.h"
#include "verbdrill/plusset.h"
#include "verbdrill/questionset.h"

#include <algorithm>
#include <array>

namespace rivek {

namespace {

// Persons 1..6; the third persons are shown in their formal pictures.
constexpr std::array<DrillPicture, 6> personPictures{
    DrillPicture::FirstSingular, DrillPicture::SecondSingular, DrillPicture::ThirdSingularFormal,
    DrillPicture::FirstPlural,   DrillPicture::SecondPlural,   DrillPicture::ThirdPluralFormal,
};

DrillPicture pictureOf(int person)
{
    return personPictures[static_cast<std::size_t>(person - 1)];
}

// The basic set asks for one verb in one person over a run of items.
struct BasicVerb
{
    int lastItem;
    QStringView hint;
    int person;
};
constexpr std::array<BasicVerb, 3> basicVerbs{{
    {7, u"...megy...", 1},
    {13, u"...lép...", 2},
    {18, u"...száll...", 4},
}};

} // namespace

// ---- exercise 1, basic set ----

void VerbDrill::presentBasicItem()
{
    DrillItem &item = m_state.item;
    const auto at = static_cast<std::size_t>(item.index);
    item.beforeGap = basicset::heads[at].toString();
    item.afterGap = u' ' + basicset::tails[at].toString();
    const BasicVerb &verb =
        *std::find_if(basicVerbs.begin(), basicVerbs.end(),
                      [&](const BasicVerb &v) { return item.index <= v.lastItem; });
    item.hint = verb.hint.toString();
    item.picture = pictureOf(verb.person);
    item.person = 0;
    item.expected = basicset::answers[at].toString();
}

// ---- exercise 1, Plus set ----

void VerbDrill::presentPlusItem()
{
    DrillItem &item = m_state.item;
    const auto at = static_cast<std::size_t>(item.index);
    // A frame with more than one verb draws its verb anew each time it comes.
    const plusset::VerbChoice &choice = plusset::verbsOf(item.index);
    const int which = choice.count > 1 ? draw(0, choice.count - 1) : 0;
    const QStringView verb = choice.verbs[static_cast<std::size_t>(which)];
    item.hint = QStringLiteral("...") + verb.toString() + QStringLiteral("...");
    item.beforeGap = basicset::heads[at].toString();
    item.afterGap = basicset::tails[at].toString();
    item.person = draw(1, 6);
    item.picture = pictureOf(item.person);

    QStringView suffix;
    if (plusset::suffixFor(verb, item.person, suffix))
        item.expected = plusset::prefixOf(item.index).toString() +
                        plusset::stemFor(verb, item.person).toString() + suffix.toString();
    else
        Q_EMIT tableFault(QStringLiteral("Itt a hiba: ragok"));
}

// ---- exercise 2a ----

void VerbDrill::presentQuestion(const QString &beforeEnding)
{
    DrillItem &item = m_state.item;
    const questionset::Question &question = questionset::questions[std::size_t(item.index)];
    item.hint = question.question.toString();
    item.afterGap = beforeEnding + question.ending.toString();
    const bool no = draw(0, 1) != 0;
    item.picture = no ? DrillPicture::NoSign : DrillPicture::YesSign;
    item.beforeGap = no ? QStringLiteral("Nem,") : QStringLiteral("Igen,");
    item.person = 0;
    item.expected = (no ? question.no : question.yes).toString();
}

} // namespace rivek
