// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// The lines that name a slip, in the learner's language.
#include "shared/slips.h"

#include "shared/texts.h"

#include <QCoreApplication>

namespace rivek::slips {

namespace {

// A text marked with QT_TRANSLATE_NOOP("rivek::Slips", ...).
QString said(const char *english)
{
    // Looks the text up at each call, so a line follows the language installed at that moment. The
    // context must equal the one in the marks; a text that is not found comes back in English.
    return QCoreApplication::translate("rivek::Slips", english);
}

// Gives the question words that slipLine puts into its OtherQuestion line, once for the suffix
// typed and once for the one needed.
QString questionText(Question question)
{
    switch (question) {
    case Question::WhereTo:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "where to?"));
    case Question::Where:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "where?"));
    case Question::WhereFrom:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "where from?"));
    case Question::When:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "when?"));
    }
    // Reached only by a value outside the enumeration. Without a default label the compiler can
    // warn when a new question has no text.
    return {};
}

// The reason is set into the middle of a prefix line, after a colon and before the full stop, so
// these texts start small and end without a stop.
QString ruleText(PrefixRule rule)
{
    switch (rule) {
    case PrefixRule::Negation:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "after \"nem\" it goes behind the verb"));
    case PrefixRule::Stress:
        return said(
            QT_TRANSLATE_NOOP("rivek::Slips", "the stressed word before the verb takes its place"));
    case PrefixRule::Plain:
        return said(QT_TRANSLATE_NOOP("rivek::Slips",
                                      "with nothing stressed before the verb it stays in front"));
    }
    return {};
}

} // namespace

// Each case reads only the fields that findSlip fills for that slip: the quoted word, the name
// with what was asked, or the two questions. A new slip needs a case here and a look at
// quotedHungarian, which has to list the same Hungarian words.
QString slipLine(const Found &found)
{
    switch (found.slip) {
    case Slip::None:
        return {};
    case Slip::LetterCase:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "Only capital and small letters differ."));
    case Slip::AccentMissing:
        return said(QT_TRANSLATE_NOOP("rivek::Slips",
                                      "Only the accents differ, in \"%1\": a mark is missing."))
            .arg(found.quoted);
    case Slip::AccentExtra:
        return said(QT_TRANSLATE_NOOP("rivek::Slips",
                                      "Only the accents differ, in \"%1\": a mark is too many."))
            .arg(found.quoted);
    case Slip::AccentLength:
        return said(
                   QT_TRANSLATE_NOOP(
                       "rivek::Slips",
                       "Only the accents differ, in \"%1\": a long and a short vowel are swapped."))
            .arg(found.quoted);
    case Slip::AccentOther:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "Only the accents differ, in \"%1\"."))
            .arg(found.quoted);
    case Slip::BlankMissing:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "Only a blank is missing, in \"%1\"."))
            .arg(found.quoted);
    case Slip::BlankExtra:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "Only a blank is too many, in \"%1\"."))
            .arg(found.quoted);
    case Slip::HyphenMissing:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "Only a hyphen is missing, in \"%1\"."))
            .arg(found.quoted);
    case Slip::BlanksOther:
        return said(QT_TRANSLATE_NOOP("rivek::Slips", "Only blanks or hyphens differ."));
    case Slip::PrefixAfterVerb:
        // Both values go in with one arg call. Chained calls would search the text already put in
        // for further place marks.
        return said(QT_TRANSLATE_NOOP("rivek::Slips",
                                      "The prefix \"%1\" belongs after the verb here: %2."))
            .arg(found.quoted, ruleText(found.rule));
    case Slip::PrefixBeforeVerb:
        return said(QT_TRANSLATE_NOOP("rivek::Slips",
                                      "The prefix \"%1\" belongs before the verb here: %2."))
            .arg(found.quoted, ruleText(found.rule));
    case Slip::OtherPerson:
        // The person asked for is optional knowledge. Without it the line names only the person
        // whose ending was typed.
        if (found.asked.isEmpty())
            return said(QT_TRANSLATE_NOOP("rivek::Slips", "The ending is that of \"%1\"."))
                .arg(found.name);
        return said(QT_TRANSLATE_NOOP("rivek::Slips",
                                      "The ending is that of \"%1\"; the item asks for \"%2\"."))
            .arg(found.name, found.asked);
    case Slip::OtherSubject:
        return said(QT_TRANSLATE_NOOP("rivek::Slips",
                                      "This form fits \"%1\", not the subject chosen, \"%2\"."))
            .arg(found.name, found.asked);
    case Slip::BaseForm:
        return said(QT_TRANSLATE_NOOP(
                        "rivek::Slips",
                        "\"%1\" still stands as given: put it in the form the sentence needs."))
            .arg(found.quoted);
    case Slip::OtherQuestion:
        // For "házban" typed where "házba" is needed, this says that "-ban" answers "where?", not
        // "where to?".
        return said(QT_TRANSLATE_NOOP("rivek::Slips",
                                      "The suffix \"%1\" answers \"%2\", not \"%3\"."))
            .arg(found.quoted, questionText(found.answers), questionText(found.needed));
    }
    return {};
}

// Lists the Hungarian pieces that slipLine sets into its text for the same slip, apart from the
// sentence around them, which is in the learner's language. Empty where the line quotes nothing.
QStringList quotedHungarian(const Found &found)
{
    switch (found.slip) {
    case Slip::None:
    case Slip::LetterCase:
    case Slip::BlanksOther:
        return {};
    case Slip::PrefixAfterVerb:
    case Slip::PrefixBeforeVerb:
        // The reason for this rule itself quotes "nem", so that word is listed although it is in
        // no field of the slip.
        if (found.rule == PrefixRule::Negation)
            return {found.quoted, QStringLiteral("nem")};
        return {found.quoted};
    case Slip::OtherPerson:
        if (found.asked.isEmpty())
            return {found.name};
        return {found.name, found.asked};
    case Slip::OtherSubject:
        return {found.name, found.asked};
    // The remaining slips quote a single piece. For OtherQuestion that is the suffix alone, as the
    // questions are translated words.
    default:
        return {found.quoted};
    }
}

// Text and quoted words come from the same finding, so they cannot drift apart.
Line lineOf(const Found &found)
{
    return {slipLine(found), quotedHungarian(found)};
}

QString wrongAnswerMessage(const QString &slipLine)
{
    // With no slip named, the general message stands alone, without a trailing line break.
    const QString wrong = translated(wrongAnswerText);
    return slipLine.isEmpty() ? wrong : wrong + lineBreak + slipLine;
}

} // namespace rivek::slips
