// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// The verb drill's procedures of its three item sets: what each set shows
// for an item and what it expects.
#include "verbdrill/drill.h"

#include "shared/random.h"
#include "shared/texts.h"
#include "verbdrill/basicset.h"
#include "verbdrill/plusset.h"
#include "verbdrill/questionset.h"

namespace rivek {

namespace {
// Turns a drawn item index into what the window shows and the answer it expects, for each of the
// three item sets. The basic set copies fixed answers, the Plus set composes a word from prefix,
// stem and suffix, and the questions choose between a yes and a no answer. The steps pass their
// results through members, m_drawn above all, which each drawNumber call overwrites. So a drawn
// value has to be used or copied before the next draw.
constexpr int basicItems = basicset::itemCount;
constexpr int frames = basicset::frameCount;
constexpr int questionItems = questionset::itemCount;
// Persons 1..6; the third persons are shown in their formal pictures.
constexpr std::array<int, 6> personPictures{pictureIcons[0], pictureIcons[1], pictureIcons[3],
                                            pictureIcons[4], pictureIcons[5], pictureIcons[7]};
} // namespace

// ---- exercise 1, basic set ----

void VerbDrill::fillHeads()
{
    for (int i = 0; i < frames; ++i)
        m_heads[i] = basicset::heads[i].toString();
}

void VerbDrill::fillTails()
{
    for (int i = 0; i < frames; ++i)
        m_tails[i] = basicset::tails[i].toString();
}

void VerbDrill::fillBasicAnswers()
{
    for (int i = 0; i < basicItems; ++i)
        m_basicAnswers[i] = basicset::answers[i].toString();
}

void VerbDrill::showVerbAndPerson()
{
    // The ranges mirror the order of basicset::answers and must move with it. Item 9, "fellépsz",
    // falls in 8 to 13 and gets "...lép..." with the second person's picture.
    if (m_item >= 0 && m_item <= 7) {
        m_view.setPicture(personPictures[0]);
        m_view.setText(DrillControl::VerbHint, QStringLiteral("...megy..."));
    } else if (m_item >= 8 && m_item <= 13) {
        m_view.setPicture(personPictures[1]);
        m_view.setText(DrillControl::VerbHint, QStringLiteral("...lép..."));
    } else if (m_item >= 14 && m_item <= 18) {
        m_view.setPicture(personPictures[3]);
        m_view.setText(DrillControl::VerbHint, QStringLiteral("...száll..."));
    }
}

// ---- exercise 1, Plus set ----

void VerbDrill::chooseVerb()
{
    const plusset::VerbChoice &choice = plusset::verbsOf(m_item);
    int which = 0;
    // A frame with a single verb takes no number from the random source and leaves m_drawn alone,
    // which matters to a scripted source. With three verbs the draw is 0 to 2.
    if (choice.count > 1) {
        drawNumber(0, choice.count - 1);
        which = m_drawn;
    }
    m_verb = choice.verbs[static_cast<std::size_t>(which)].toString();
    m_prefix = plusset::prefixOf(m_item).toString();
}

void VerbDrill::presentPlusItem()
{
    // The hint has to be set before addSuffix runs, because takeStem replaces m_verb with the stem
    // for the drawn person.
    m_view.setText(DrillControl::VerbHint, QStringLiteral("...") + m_verb + QStringLiteral("..."));
    m_view.setText(DrillControl::BeforeGap, m_heads[m_item]);
    m_view.setText(DrillControl::AfterGap, m_tails[m_item]);
    m_view.setText(DrillControl::Answer, QString());
    m_view.focus(DrillControl::Answer);
    drawPerson();
    addSuffix();
}

void VerbDrill::drawPerson()
{
    drawNumber(1, 6);
    // Copied at once, since m_drawn is shared with the verb and sign draws. A draw of 4 selects
    // index 3 of personPictures, which is icon 15.
    m_person = m_drawn;
    m_view.setPicture(personPictures[static_cast<std::size_t>(m_person - 1)]);
}

void VerbDrill::addSuffix()
{
    QStringView suffix;
    // Looked up with the verb as chooseVerb left it, so this must precede takeStem. If no suffix
    // is found, a diagnostic box appears and m_expected is not rebuilt.
    if (!plusset::suffixFor(m_verb, m_person, suffix)) {
        m_view.message(MessageIcon::None, QStringLiteral("Rivek"),
                       QStringLiteral("Itt a hiba: ragok"));
        return;
    }
    m_suffix = suffix.toString();
    takeStem();
    m_expected = m_prefix + m_verb + m_suffix;
}

void VerbDrill::takeStem()
{
    // drawPerson yields only 1 to 6, so on that path the check passes. Outside the range m_verb
    // stays unchanged.
    if (m_person < 1 || m_person > 6) {
        m_view.message(MessageIcon::None, QStringLiteral("Rivek"),
                       QStringLiteral("Itt a hiba: igek"));
        return;
    }
    m_verb = plusset::stemFor(m_verb, m_person).toString();
}

// ---- exercise 2a ----

namespace {

// Every entry of one 2a list from the table; the last entry stays empty.
void fillFromQuestions(std::array<QString, questionset::listSize> &list,
                       QStringView questionset::Question::*field)
{
    for (int i = 0; i < questionItems; ++i)
        list[i] = (questionset::questions[i].*field).toString();
    // The list must be at least one longer than the question count, or this index would lie past
    // its end.
    list[questionItems].clear();
}

} // namespace

void VerbDrill::fillYesAnswers()
{
    fillFromQuestions(m_yesAnswers, &questionset::Question::yes);
}
void VerbDrill::fillNoAnswers()
{
    fillFromQuestions(m_noAnswers, &questionset::Question::no);
}
void VerbDrill::fillQuestions()
{
    fillFromQuestions(m_questions, &questionset::Question::question);
}
void VerbDrill::fillEndings()
{
    fillFromQuestions(m_endings, &questionset::Question::ending);
}

void VerbDrill::showSign()
{
    // The draw stays in m_drawn as the record of which sign is up: 0 for "Igen,", 1 for "Nem,".
    // chooseExpected reads it later.
    drawNumber(0, 1);
    if (m_drawn != 0) {
        m_view.setPicture(pictureIcons[noSign]);
        m_yesOrNo = QStringLiteral("Nem,");
    } else {
        m_view.setPicture(pictureIcons[yesSign]);
        m_yesOrNo = QStringLiteral("Igen,");
    }
    m_view.setText(DrillControl::BeforeGap, m_yesOrNo);
}

void VerbDrill::chooseExpected()
{
    // Valid only while m_drawn still holds the draw made by showSign for the current item; another
    // drawNumber in between could select the wrong list.
    m_expected = m_drawn == 0 ? m_yesAnswers[m_item] : m_noAnswers[m_item];
}

} // namespace rivek
