// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/commutestory.h"
#include "gapfill/dayoutstory.h"
#include "gapfill/gapslips.h"
#include "verbdrill/basicset.h"
#include "verbdrill/drillslips.h"
#include "verbdrill/plusset.h"
#include "verbdrill/questionset.h"

#include <QString>
#include <vector>

// Every answer the lesson expects, each with what its tables know of it.
struct LessonAnswer
{
    QString exercise; // "1", "Plus", "2a", "3", "4"
    QString expected;
    // Drill answers are looked up by their text alone, story answers by gap and subject.
    rivek::slips::Knowledge known;
};

// Builds the list anew on each call, in the order 1, Plus, 2a, 3, 4. Equal answers are not merged:
// a gap with the same form for each subject, such as "Kilenckor", is listed once per subject.
inline std::vector<LessonAnswer> lessonAnswers()
{
    using namespace rivek;
    std::vector<LessonAnswer> all;
    const auto addDrill = [&](const QString &exercise, QStringView expected) {
        all.push_back({exercise, expected.toString(), drillKnowledge(expected)});
    };
    for (QStringView answer : basicset::answers)
        addDrill(QStringLiteral("1"), answer);
    for (int frame = 0; frame < basicset::frameCount; ++frame) {
        const plusset::VerbChoice &choice = plusset::verbsOf(frame);
        // The count says how many of the verbs are filled for this frame; go by it, not by the
        // size of the array.
        for (int v = 0; v < choice.count; ++v) {
            const QStringView verb = choice.verbs[std::size_t(v)];
            // Persons count from 1, unlike the stories' subjects, which count from 0.
            for (int person = 1; person <= 6; ++person) {
                QStringView suffix;
                // False means the verb has no suffix for this person, so there is no answer to
                // add.
                if (plusset::suffixFor(verb, person, suffix))
                    addDrill(QStringLiteral("Plus"), plusset::prefixOf(frame).toString() +
                                                         plusset::stemFor(verb, person).toString() +
                                                         suffix.toString());
            }
        }
    }
    for (const questionset::Question &question : questionset::questions) {
        addDrill(QStringLiteral("2a"), question.yes);
        addDrill(QStringLiteral("2a"), question.no);
    }
    // With three subjects, exercise 3's 36 gaps give 108 entries and exercise 4's 25 give 75.
    const auto addStory = [&](const QString &exercise, const StoryData &story) {
        for (int gap = 0; gap < int(story.gaps.size()); ++gap) {
            for (int subject = 0; subject < subjectCount; ++subject)
                all.push_back({exercise,
                               story.gaps[std::size_t(gap)].forms[std::size_t(subject)].toString(),
                               gapKnowledge(story, gap, subject)});
        }
    };
    addStory(QStringLiteral("3"), dayout::data);
    addStory(QStringLiteral("4"), commute::data);
    return all;
}

// The typos of a fast learner: one letter changed, an accent dropped, the
// prefix moved to the other side of the verb.
enum class Typo
{
    LetterChanged,
    AccentDropped,
    PrefixMoved,
};

struct TypedVariant
{
    Typo typo;
    // The whole answer with its one typo, not just the changed part.
    QString typed;
};

// Each variant is made from a fresh copy of the answer, so typos never add up. "kér" gives 3 × 34
// = 102 changed letters and one dropped accent.
inline std::vector<TypedVariant> typosOf(const QString &expected)
{
    // Small letters only, 35 of them. A capital is therefore also replaced by its own small
    // letter: "Kilenckor" gives "kilenckor".
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóöőúüű");
    static const QString marked = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    // Runs in step with marked, index by index: ő is at 5 there and o at 5 here. A letter added to
    // one needs its partner in the other.
    static const QString plain = QStringLiteral("aeiooouuuAEIOOOUUU");
    std::vector<TypedVariant> typos;
    for (qsizetype at = 0; at < expected.size(); ++at) {
        // Blanks and full stops stay as they are.
        if (!expected[at].isLetter())
            continue;
        for (const QChar letter : letters) {
            if (letter != expected[at])
                typos.push_back({Typo::LetterChanged, QString(expected).replace(at, 1, letter)});
        }
        // A small letter's dropped accent is also among the changed letters above, so "ker" for
        // "kér" comes twice, once under each kind. For a capital it comes only here.
        if (const qsizetype which = marked.indexOf(expected[at]); which >= 0)
            typos.push_back({Typo::AccentDropped, QString(expected).replace(at, 1, plain[which])});
    }
    for (const rivek::slips::MovedPrefix &moved : rivek::slips::movedPrefixes(expected))
        typos.push_back({Typo::PrefixMoved, moved.form});
    return typos;
}
