// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/drillslips.h"

#include "verbdrill/basicset.h"
#include "verbdrill/plusset.h"

#include <QStringList>
#include <array>
#include <optional>

namespace rivek {

namespace {

// Indexed by person - 1, like the suffixes of the Plus tables, so person 4 gives "mi".
constexpr std::array<QStringView, 6> personNames{u"én", u"te", u"ő", u"mi", u"ti", u"ők"};

// Builds stem plus suffix, such as "mé" + "sz" for megy in person 2. The result is optional
// because the third person singular has an empty suffix: "megy" is a real form, while nullopt
// means that the tables have no suffix for the verb.
std::optional<QString> formOf(QStringView verb, int person)
{
    QStringView suffix;
    if (!plusset::suffixFor(verb, person, suffix))
        return std::nullopt;
    return plusset::stemFor(verb, person).toString() + suffix.toString();
}

// A verb form without its prefix, as the Plus tables make it.
struct TableForm
{
    QStringView verb;
    int person = 0;
};

// Searches backwards by building the forms of the verbs of each frame until one equals `bare`; the
// first match wins. A verb listed for several frames makes the same forms in each, so the frame
// itself is not returned.
std::optional<TableForm> tableFormOf(QStringView bare)
{
    for (int frame = 0; frame < basicset::frameCount; ++frame) {
        const plusset::VerbChoice &choice = plusset::verbsOf(frame);
        for (int v = 0; v < choice.count; ++v) {
            const QStringView verb = choice.verbs[std::size_t(v)];
            for (int person = 1; person <= 6; ++person) {
                if (formOf(verb, person) == bare)
                    return TableForm{verb, person};
            }
        }
    }
    return std::nullopt;
}

} // namespace

slips::Knowledge drillKnowledge(QStringView expected)
{
    // `verb` is set before the early return, so an expected answer outside the tables still counts
    // as a verb, just without persons.
    slips::Knowledge known;
    known.verb = true;
    // "bemegyek" or "nem megyek be": the prefix, and the verb's form without it.
    const QStringList words = expected.toString().split(u' ');
    const bool negated = words.size() == 3 && words[0] == u"nem";
    if (!negated && words.size() != 1)
        return known;
    for (QStringView prefix : slips::lessonPrefixes) {
        QString bare;
        if (negated && words[2] == prefix)
            bare = words[1];
        else if (!negated && words[0].startsWith(prefix))
            bare = words[0].sliced(prefix.size());
        else
            continue;
        // A prefix that fits the letters is not enough: what is left must be a table form too, or
        // the next prefix is tried. For "bemegyek", "be" leaves "megyek", which is megy in person
        // 1, so the asked person is "én" and the others start with "bemész" for "te".
        const std::optional<TableForm> asked = tableFormOf(bare);
        if (!asked)
            continue;
        known.askedPerson = personNames[std::size_t(asked->person - 1)].toString();
        for (int person = 1; person <= 6; ++person) {
            const std::optional<QString> form = formOf(asked->verb, person);
            if (person == asked->person || !form)
                continue;
            const QString whole = negated
                                      ? QStringLiteral("nem ") + *form + u' ' + prefix.toString()
                                      : prefix.toString() + *form;
            known.otherPersons.push_back({whole, personNames[std::size_t(person - 1)].toString()});
        }
        break;
    }
    return known;
}

slips::Line drillSlipLine(QStringView squeezed, QStringView expected)
{
    return slips::lineOf(slips::findSlip(squeezed, expected, drillKnowledge(expected)));
}

} // namespace rivek
