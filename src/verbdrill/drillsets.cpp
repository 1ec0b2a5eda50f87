// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// The verb drill's procedures of its three item sets: what each set shows
// for an item and what it expects.
#include "verbdrill/verbdrill.h"

#include "shared/globals.h"
#include "shared/random.h"
#include "verbdrill/basicset.h"
#include "verbdrill/plusset.h"
#include "verbdrill/questionset.h"

namespace rivek {

namespace {
constexpr int basicItems = basicset::itemCount;
constexpr int frames = basicset::frameCount;
constexpr int questionItems = questionset::itemCount;
} // namespace

// ---- exercise 1, basic set ----

void VerbDrill::headlista()
{
    for (int i = 0; i < frames; ++i)
        m_heads[i] = basicset::heads[i].toString();
}

void VerbDrill::taillista()
{
    for (int i = 0; i < frames; ++i)
        m_tails[i] = basicset::tails[i].toString();
}

void VerbDrill::kulcslista()
{
    for (int i = 0; i < basicItems; ++i)
        m_answers[i] = basicset::answers[i].toString();
}

void VerbDrill::oszt()
{
    if (m_item >= 0 && m_item <= 7) {
        m_view.setPicture(m_personIcons[0]);
        m_view.setText(DrillCtl::Label3, QStringLiteral("...megy..."));
    } else if (m_item >= 8 && m_item <= 13) {
        m_view.setPicture(m_personIcons[1]);
        m_view.setText(DrillCtl::Label3, QStringLiteral("...lép..."));
    } else if (m_item >= 14 && m_item <= 18) {
        m_view.setPicture(m_personIcons[3]);
        m_view.setText(DrillCtl::Label3, QStringLiteral("...száll..."));
    }
}

// ---- exercise 1, Plus set ----

void VerbDrill::tars()
{
    const plusset::VerbChoice &choice = plusset::verbsOf(m_item);
    int which = 0;
    if (choice.count > 1) {
        randa(0, choice.count - 1);
        which = m_draw;
    }
    m_verb = choice.verbs[static_cast<std::size_t>(which)].toString();
    m_prefix = plusset::prefixOf(m_item).toString();
}

void VerbDrill::feladat()
{
    m_view.setText(DrillCtl::Label3, QStringLiteral("...") + m_verb + QStringLiteral("..."));
    m_view.setText(DrillCtl::Text2, m_heads[m_item]);
    m_view.setText(DrillCtl::Text3, m_tails[m_item]);
    m_view.setText(DrillCtl::Text1, QString());
    m_view.focus(DrillCtl::Text1);
    szemely();
    ragok();
}

void VerbDrill::szemely()
{
    randa(1, 6);
    m_person = m_draw;
    m_view.setPicture(m_personIcons[static_cast<std::size_t>(m_person - 1)]);
}

void VerbDrill::ragok()
{
    QStringView suffix;
    if (!plusset::suffixFor(m_verb, m_person, suffix)) {
        m_view.message(MessageIcon::None, QStringLiteral("Rivek"),
                       QStringLiteral("Itt a hiba: ragok"));
        return;
    }
    m_suffix = suffix.toString();
    igek();
    m_expected = m_prefix + m_verb + m_suffix;
}

void VerbDrill::igek()
{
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
    list[questionItems].clear();
}

} // namespace

void VerbDrill::igenlista() { fillFromQuestions(m_yesanswers, &questionset::Question::yes); }
void VerbDrill::nemlista() { fillFromQuestions(m_noanswers, &questionset::Question::no); }
void VerbDrill::kerdlista() { fillFromQuestions(m_questions, &questionset::Question::question); }
void VerbDrill::veglista() { fillFromQuestions(m_endings, &questionset::Question::ending); }

void VerbDrill::showSign()
{
    randa(0, 1);
    if (m_draw != 0) {
        m_view.setPicture(iconids[9]);
        m_yesno = QStringLiteral("Nem,");
    } else {
        m_view.setPicture(iconids[8]);
        m_yesno = QStringLiteral("Igen,");
    }
    m_view.setText(DrillCtl::Text2, m_yesno);
}

void VerbDrill::chooseExpected()
{
    m_expected = m_draw == 0 ? m_yesanswers[m_item] : m_noanswers[m_item];
}

} // namespace rivek
