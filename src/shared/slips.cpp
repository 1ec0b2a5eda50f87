// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/slips.h"

#include "shared/answertext.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

namespace rivek::slips {

namespace {

// The Hungarian vowels with a mark and the vowel without it.
struct MarkedVowel
{
    char16_t marked;
    char16_t plain;
};
// Small letters only: plainOf looks capitals up by their small form. Several marked vowels share
// one plain vowel, so ó, ö and ő all compare equal once reduced to o.
constexpr std::array<MarkedVowel, 9> markedVowels{{
    {u'á', u'a'},
    {u'é', u'e'},
    {u'í', u'i'},
    {u'ó', u'o'},
    {u'ö', u'o'},
    {u'ő', u'o'},
    {u'ú', u'u'},
    {u'ü', u'u'},
    {u'ű', u'u'},
}};

// Fills only the kind and the quoted text; the other fields keep their defaults until the caller
// sets them.
Found slipIn(Slip slip, QString quoted = {})
{
    Found found;
    found.slip = slip;
    found.quoted = std::move(quoted);
    return found;
}

// Keeps the case of the letter: Ő is looked up as ő, found as o and returned as O. A character
// outside the table comes back unchanged, which is what isMarked relies on.
QChar plainOf(QChar c)
{
    const QChar small = c.toLower();
    for (const MarkedVowel &v : markedVowels) {
        if (small == v.marked)
            return c.isUpper() ? QChar(v.plain).toUpper() : QChar(v.plain);
    }
    return c;
}

bool isMarked(QChar c)
{
    return plainOf(c) != c;
}

// ö/ő and ü/ű: the same vowel, short and long.
bool sameVowelOtherLength(QChar a, QChar b)
{
    const auto pair = [](QChar x, QChar y, char16_t p, char16_t q) {
        return (x == p && y == q) || (x == q && y == p);
    };
    const QChar x = a.toLower();
    const QChar y = b.toLower();
    return pair(x, y, u'ö', u'ő') || pair(x, y, u'ü', u'ű');
}

// The blank-separated word of `text` that holds position `at`.
QString wordAt(QStringView text, qsizetype at)
{
    // blankSlip asks for the neighbours of a position, which may lie one before the start or
    // beyond the end. The text must not be empty, or the upper bound would fall below the lower;
    // findSlip makes sure of that. On a blank, the result is the word that ends there.
    at = std::clamp<qsizetype>(at, 0, text.size() - 1);
    qsizetype begin = at;
    while (begin > 0 && text[begin - 1] != u' ')
        --begin;
    qsizetype end = at;
    while (end < text.size() && text[end] != u' ')
        ++end;
    return text.sliced(begin, end - begin).toString();
}

// Finds a slip only if the texts have equal length and differ in nothing but marks. "hazbol" for
// "házból" differs twice, both times by a missing mark, so the result is AccentMissing with the
// learner's word "hazbol".
std::optional<Found> accentSlip(QStringView typed, QStringView expected)
{
    if (typed.size() != expected.size())
        return std::nullopt;
    std::optional<Slip> kind;
    qsizetype first = -1;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar t = typed[i];
        const QChar e = expected[i];
        if (t == e)
            continue;
        // Case is kept by plainOf, so a letter that differs in both case and mark ends the search
        // here too.
        if (plainOf(t) != plainOf(e))
            return std::nullopt;
        // Stays for two marked vowels that are no short and long pair, such as ó for ö.
        Slip here = Slip::AccentOther;
        if (!isMarked(t))
            here = Slip::AccentMissing;
        else if (!isMarked(e))
            here = Slip::AccentExtra;
        else if (sameVowelOtherLength(t, e))
            here = Slip::AccentLength;
        if (first < 0)
            first = i;
        // Differences of one kind keep that kind; a second kind turns the whole into AccentOther,
        // and no later letter can turn it back.
        kind = (!kind || *kind == here) ? here : Slip::AccentOther;
    }
    if (!kind)
        return std::nullopt;
    return slipIn(*kind, wordAt(typed, first));
}

bool isBlankOrHyphen(QChar c)
{
    return c == u' ' || c == u'-';
}

QString withoutBlanksAndHyphens(QStringView text)
{
    QString out;
    for (const QChar c : text) {
        if (!isBlankOrHyphen(c))
            out.append(c);
    }
    return out;
}

std::optional<Found> blankSlip(QStringView typed, QStringView expected)
{
    // From here on the texts are known to hold the same letters in the same order. The walk below
    // depends on it.
    if (withoutBlanksAndHyphens(typed) != withoutBlanksAndHyphens(expected))
        return std::nullopt;
    std::optional<Slip> kind;
    QString quoted;
    // Quotes the place of the first difference only, and falls back to BlanksOther as soon as two
    // kinds meet.
    const auto note = [&](Slip here, QString word) {
        if (!kind)
            quoted = std::move(word);
        kind = (!kind || *kind == here) ? here : Slip::BlanksOther;
    };
    qsizetype i = 0;
    qsizetype j = 0;
    // When the characters differ and the expected one is no blank or hyphen, the typed one must
    // be, since the letters agree. That is why typed[i] can be read in the later branches without
    // another bounds check.
    while (i < typed.size() || j < expected.size()) {
        if (i < typed.size() && j < expected.size() && typed[i] == expected[j]) {
            ++i;
            ++j;
        } else if (j < expected.size() && isBlankOrHyphen(expected[j])) {
            // In "nemmegyek" for "nem megyek" the walk stops at i = 3, and the letter before it
            // leads to the run-together word. A hyphen typed for a blank counts as a missing blank
            // first and an extra hyphen next, which makes it BlanksOther.
            note(expected[j] == u' ' ? Slip::BlankMissing : Slip::HyphenMissing,
                 wordAt(typed, i - 1));
            ++j;
        } else if (typed[i] == u' ') {
            // The words on both sides of the blank the learner put in.
            note(Slip::BlankExtra, wordAt(typed, i - 1) + u' ' + wordAt(typed, i + 1));
            ++i;
        } else {
            // Here the learner put in a hyphen, which has no kind of its own.
            note(Slip::BlanksOther, QString());
            ++i;
        }
    }
    if (!kind)
        return std::nullopt;
    // The line for BlanksOther has no room for a word, so the first one noted is dropped.
    return slipIn(*kind, *kind == Slip::BlanksOther ? QString() : quoted);
}

} // namespace

// Builds the wrong sentences instead of analysing the typed one: for each prefix found in the
// expected text, the sentence with that prefix on the other side of its verb. findSlip then only
// compares. "nem megyek be" gives "nem bemegyek", marked as PrefixAfterVerb with the rule
// Negation.
std::vector<MovedPrefix> movedPrefixes(QStringView expected)
{
    std::vector<MovedPrefix> moved;
    const QStringList words = expected.toString().split(u' ');
    for (qsizetype k = 0; k < words.size(); ++k) {
        const QString &word = words[k];
        for (QStringView prefix : lessonPrefixes) {
            // Behind the verb: "nem megyek be", "érkeznek haza".
            if (word == prefix && k > 0 && words[k - 1] != u"nem") {
                QStringList joined = words;
                // The prefix is joined to the word before it, which is taken for the verb, and
                // only then is its own place removed, while k still points to it.
                joined[k - 1].prepend(prefix);
                joined.removeAt(k);
                // Looks only at the words before the verb. k is at least 1 here, so the count is
                // never negative.
                const bool negated = words.first(k - 1).contains(u"nem");
                Found found = slipIn(Slip::PrefixAfterVerb, prefix.toString());
                found.rule = negated ? PrefixRule::Negation : PrefixRule::Stress;
                moved.push_back({joined.join(u' '), found});
                break;
            }
            // In front of it: "bemegyek", "felszáll".
            if (word.startsWith(prefix) && word.size() > prefix.size() + 1) {
                // At least two letters must remain after the prefix, so a short word like "ben" is
                // not split into "be" and "n".
                QStringList split = words;
                split[k] = word.sliced(prefix.size());
                split.insert(k + 1, prefix.toString());
                moved.push_back(
                    {split.join(u' '), slipIn(Slip::PrefixBeforeVerb, prefix.toString())});
                // One prefix per word: the first match in lessonPrefixes wins.
                break;
            }
        }
    }
    return moved;
}

namespace {

std::optional<Question> questionOf(QStringView suffix)
{
    struct Answer
    {
        QStringView suffix;
        Question question;
    };
    // Postpositions carry their leading blank because suffixOn cuts right behind the base: "ház
    // között" on "ház" leaves " között". The whole rest has to match an entry, so further endings
    // find nothing.
    static constexpr std::array<Answer, 24> answers{{
        {u"ba", Question::WhereTo},       {u"be", Question::WhereTo},
        {u"ra", Question::WhereTo},       {u"re", Question::WhereTo},
        {u"hoz", Question::WhereTo},      {u"hez", Question::WhereTo},
        {u"höz", Question::WhereTo},      {u" közé", Question::WhereTo},
        {u"ban", Question::Where},        {u"ben", Question::Where},
        {u"on", Question::Where},         {u"en", Question::Where},
        {u"ön", Question::Where},         {u"nál", Question::Where},
        {u"nél", Question::Where},        {u" között", Question::Where},
        {u"ból", Question::WhereFrom},    {u"ből", Question::WhereFrom},
        {u"ról", Question::WhereFrom},    {u"ről", Question::WhereFrom},
        {u"tól", Question::WhereFrom},    {u"től", Question::WhereFrom},
        {u" közül", Question::WhereFrom}, {u"kor", Question::When},
    }};
    for (const Answer &a : answers) {
        if (a.suffix == suffix)
            return a.question;
    }
    return std::nullopt;
}

// The suffix `typed` puts on `base`, whose final a or e lengthens before it
// ("óra", "órából"); nothing when it does not start with the base.
std::optional<QStringView> suffixOn(QStringView typed, QStringView base)
{
    if (typed.startsWith(base))
        return typed.sliced(base.size());
    // "órából" does not start with "óra", but it does with "órá", which leaves "ból". The result
    // is a view into the typed text, not into this local copy, so it outlives the function.
    QString lengthened = base.toString();
    if (lengthened.endsWith(u'a'))
        lengthened.back() = u'á';
    else if (lengthened.endsWith(u'e'))
        lengthened.back() = u'é';
    else
        return std::nullopt;
    if (typed.startsWith(lengthened))
        return typed.sliced(lengthened.size());
    return std::nullopt;
}

std::optional<Found> questionSlip(QStringView typed, QStringView expected, QStringView base)
{
    // Every text starts with an empty base, so the whole answer would be taken for a suffix.
    if (base.isEmpty())
        return std::nullopt;
    const std::optional<QStringView> typedSuffix = suffixOn(typed, base);
    const std::optional<QStringView> neededSuffix = suffixOn(expected, base);
    if (!typedSuffix || !neededSuffix)
        return std::nullopt;
    const std::optional<Question> answers = questionOf(*typedSuffix);
    const std::optional<Question> needed = questionOf(*neededSuffix);
    // Two suffixes for the same question, such as "on" and "ban", are wrong in another way and are
    // not reported here.
    if (!answers || !needed || *answers == *needed)
        return std::nullopt;
    // "-ban" and "-ra" also tell the time ("Délben", "órára"): against "-kor"
    // they are no slip of question.
    const auto alsoTime = [](QStringView s) {
        return s == u"ban" || s == u"ben" || s == u"ra" || s == u"re";
    };
    if ((*answers == Question::When && alsoTime(*neededSuffix)) ||
        (*needed == Question::When && alsoTime(*typedSuffix)))
        return std::nullopt;
    // A postposition ("között") stands as a word of its own, a suffix with its hyphen.
    Found found = slipIn(Slip::OtherQuestion, typedSuffix->startsWith(u' ')
                                                  ? typedSuffix->sliced(1).toString()
                                                  : u'-' + typedSuffix->toString());
    found.answers = *answers;
    found.needed = *needed;
    return found;
}

// The first form that equals the answer gives the name, so the order of the list decides when two
// persons share a form.
std::optional<Found> namedFormSlip(QStringView typed, const std::vector<NamedForm> &forms,
                                   Slip slip, const QString &asked)
{
    for (const NamedForm &other : forms) {
        if (!other.form.isEmpty() && typed == other.form) {
            Found found = slipIn(slip);
            found.name = other.name;
            found.asked = asked;
            return found;
        }
    }
    return std::nullopt;
}

} // namespace

// The checks run from slight differences to larger ones and the first hit wins, so their order
// decides which slip is named. An answer that is empty or right, or that no check explains, gives
// a default Found.
Found findSlip(QStringView squeezed, QStringView expected, const Knowledge &known)
{
    const QStringView typed = trimBlanks(squeezed);
    if (typed.isEmpty() || expected.isEmpty() || typed == expected)
        return {};
    // Has to come before the accent check, which gives up on letters that differ in case.
    if (typed.compare(expected, Qt::CaseInsensitive) == 0)
        return slipIn(Slip::LetterCase);
    if (auto found = accentSlip(typed, expected))
        return *found;
    if (auto found = blankSlip(typed, expected))
        return *found;
    // movedPrefixes goes by spelling alone and would split any word that begins like a prefix, so
    // it is asked only where the item is about a verb.
    if (known.verb) {
        for (const MovedPrefix &moved : movedPrefixes(expected)) {
            if (typed == moved.form)
                return moved.found;
        }
    }
    if (auto found = namedFormSlip(typed, known.otherPersons, Slip::OtherPerson, known.askedPerson))
        return *found;
    if (auto found = namedFormSlip(typed, known.otherSubjects, Slip::OtherSubject, known.subject))
        return *found;
    // The learner left the given word as it was. This is compared whole, before any suffix is
    // looked for.
    if (!known.base.isEmpty() && typed == known.base)
        return slipIn(Slip::BaseForm, known.base);
    if (known.place) {
        if (auto found = questionSlip(typed, expected, known.base))
            return *found;
    }
    return {};
}

} // namespace rivek::slips
