// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

// Naming the slip behind a wrong answer, from what the lesson's tables know
// of the item, without giving the expected form away: a line quotes only the
// learner's own text and the names the learner is shown (persons, subjects).
namespace rivek::slips {

// In the order they are looked for: the first that fits is named.
enum class Slip
{
    None,
    LetterCase,      // only capital and small letters differ
    AccentMissing,   // a vowel lacks its mark
    AccentExtra,     // a vowel has a mark it should not have
    AccentLength,    // long and short are swapped (ö/ő, ü/ű)
    AccentOther,     // the accents differ in more than one way, or a mark is another
    BlankMissing,    // two words written as one
    BlankExtra,      // one word written as two
    HyphenMissing,   // "6os" for the hyphenated form
    BlanksOther,     // blanks and hyphens differ in more than one way
    PrefixAfterVerb, // the prefix belongs behind the verb here
    PrefixBeforeVerb,
    OtherPerson,  // the right verb in another person's form
    OtherSubject, // the form of another subject of the story's list
    BaseForm,     // the word as the story gives it, left unchanged
    OtherQuestion // a place or time suffix that answers another question
};

// Why a prefix stands where it does in the expected form.
enum class PrefixRule
{
    Negation, // "nem" before the verb sends the prefix behind it
    Stress,   // a stressed word before the verb takes the prefix's place
    Plain,    // nothing stressed before the verb: the prefix stays in front
};

// The questions a place or time expression answers.
enum class Question
{
    WhereTo,
    Where,
    WhereFrom,
    When,
};

// Another form the item could be confused with, and whose form it is.
struct NamedForm
{
    QString form;
    QString name; // a person ("mi") or a subject ("Kati és Péter"), as the learner sees it
};

// What the lesson's tables know about the item. An empty part is not known,
// and nothing is named from it.
struct Knowledge
{
    bool verb = false;   // a verb form: the prefix may be misplaced
    bool place = false;  // a place or time expression: its suffix answers a question
    QString askedPerson; // the person the item asks for, in the drills
    std::vector<NamedForm> otherPersons;
    QString subject; // the subject chosen, in the stories
    std::vector<NamedForm> otherSubjects;
    QString base; // the story's word before the learner changes it
};

struct Found
{
    Slip slip = Slip::None;
    QString quoted; // the learner's own word where the slip is, or the prefix they typed
    QString name;   // whose form it is (OtherPerson, OtherSubject)
    QString asked;  // the person or subject asked for
    PrefixRule rule = PrefixRule::Plain;
    Question answers = Question::Where; // OtherQuestion: what the typed suffix answers
    Question needed = Question::Where;  // and what the sentence asks

    bool operator==(const Found &) const = default;
};

// The verbal prefixes of the lesson.
inline constexpr std::array<QStringView, 9> lessonPrefixes{
    u"vissza", u"haza", u"oda", u"fel", u"át", u"be", u"ki", u"le", u"el",
};

// The expected form with its prefix moved to the other side of the verb,
// and the slip that typing it is: one for each prefix it holds.
struct MovedPrefix
{
    QString form;
    Found found;
};
std::vector<MovedPrefix> movedPrefixes(QStringView expected);

// `squeezed` is the answer as the check saw it (blanks squeezed), which did
// not match `expected`.
Found findSlip(QStringView squeezed, QStringView expected, const Knowledge &known);

// A slip's line and the Hungarian words it quotes, in the order they
// stand in the English line, so that a screen reader can say them in
// Hungarian.
struct Line
{
    QString text;
    QStringList hungarian;
};
Line lineOf(const Found &found);

// The Hungarian words slipLine() quotes for the slip.
QStringList quotedHungarian(const Found &found);

// The wrong-answer message with the slip's line under it, when there is one.
QString wrongAnswerMessage(const QString &slipLine);

// The line the wrong-answer message adds, in the learner's language; empty
// for Slip::None.
QString slipLine(const Found &found);

} // namespace rivek::slips
