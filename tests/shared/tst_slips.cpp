// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "lessonanswers.h"

#include "shared/answertext.h"
#include "shared/slips.h"

#include <QTest>

using namespace rivek;
using slips::PrefixRule;
using slips::Slip;

// Checks that a wrong answer is put down to the right slip, and that the line shown for it never
// betrays the answer. Each table row names an exercise and a typed text; expectedOf and
// knowledgeOf look up what findSlip needs, and the slip found is then turned into its English
// line. A second test sends generated typos of the lesson's answers through the same steps. Both
// hand the line to giveaway, which returns an empty text when nothing leaks. The metatype
// declarations let Slip and PrefixRule serve as column types in the table.
Q_DECLARE_METATYPE(rivek::slips::Slip)
Q_DECLARE_METATYPE(rivek::slips::PrefixRule)

namespace {

// The names a line may quote: the persons, the stories' subjects and the
// questions, all shown or said to the learner anyway.
bool isLessonName(const QString &quoted)
{
    static const QStringList persons{u"én"_qs, u"te"_qs, u"ő"_qs, u"mi"_qs, u"ti"_qs, u"ők"_qs};
    static const QStringList questions{u"where to?"_qs, u"where?"_qs, u"where from?"_qs,
                                       u"when?"_qs};
    if (persons.contains(quoted) || questions.contains(quoted))
        return true;
    // Subjects of both stories count, whichever exercise the line belongs to.
    for (const StoryData *story : {&dayout::data, &commute::data}) {
        for (QStringView subject : story->subjects) {
            if (subject == quoted)
                return true;
        }
    }
    return false;
}

// What in the line gives the answer away: the expected form, or a letter of
// it the learner did not type, quoted from elsewhere than the learner's
// text, or an accented letter in the line's own words. Empty when nothing.
QString giveaway(const QString &line, const QString &typed, const QString &expected)
{
    // Looks at the whole line, quoted or not, and ignores case. The expected form must not be
    // empty, since every text contains the empty one.
    if (line.contains(expected, Qt::CaseInsensitive))
        return QStringLiteral("the expected form");
    // Case counts here. With "fellépsz" expected and "fellepsz" typed, é is untyped but e is not.
    const auto untyped = [&](QChar c) {
        return c.isLetter() && expected.contains(c) && !typed.contains(c);
    };
    const QStringList pieces = line.split(u'"');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Splitting at the quotation marks puts quoted text at odd places: a "b" c gives b at
        // index 1. This holds as long as no quoted text contains a quotation mark itself.
        const bool quoted = i % 2 == 1;
        // Names such as "ők" may hold a letter the learner left out, yet they tell nothing about
        // the answer.
        if (quoted && isLessonName(pieces[i]))
            continue;
        for (const QChar c : pieces[i]) {
            // In a quotation one untyped letter is enough. The line's own English words need plain
            // letters, so there only those beyond ASCII count.
            if (untyped(c) && (quoted || c.unicode() > 0x7f))
                return QStringLiteral("the letter ") + c;
        }
    }
    return {};
}

// For a drill the form comes from the row, and gap and subject are not read. For a story they pick
// the form from its tables, so they must be valid indexes there.
QString expectedOf(const QString &where, int gap, int subject, const QString &drillForm)
{
    if (where == u"drill")
        return drillForm;
    // Any name other than "dayout" is taken as the commute story, here and in knowledgeOf.
    const StoryData &story = where == u"dayout" ? dayout::data : commute::data;
    return story.gaps[std::size_t(gap)].forms[std::size_t(subject)].toString();
}

// Must get the same place, gap and subject as expectedOf, or the answer would be judged with
// another gap's knowledge. A drill has no gap and is looked up by its expected form.
slips::Knowledge knowledgeOf(const QString &where, int gap, int subject, const QString &expected)
{
    if (where == u"drill")
        return drillKnowledge(expected);
    return gapKnowledge(where == u"dayout" ? dayout::data : commute::data, gap, subject);
}

} // namespace

class SlipsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesTheSlip_data();
    void namesTheSlip();
    void noTypoGivesTheAnswerAway();
};

void SlipsTest::namesTheSlip_data()
{
    QTest::addColumn<QString>("where"); // "drill", or the story: "dayout", "commute"
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("drillForm"); // the drill's expected form
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Slip>("slip");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<PrefixRule>("rule");

    // The two zeros fill the gap and subject columns, which a drill does not use. A row gives the
    // quoted word, name and rule only where its slip has them.
    const auto drill = [](const char *row, const char *expected, const char *typed, Slip slip,
                          const char *quoted = "", const char *name = "",
                          PrefixRule rule = PrefixRule::Plain) {
        QTest::addRow("%s", row) << u"drill"_qs << 0 << 0 << QString::fromUtf8(expected)
                                 << QString::fromUtf8(typed) << slip << QString::fromUtf8(quoted)
                                 << QString::fromUtf8(name) << rule;
    };
    // The drill form stays empty, because expectedOf takes a story's form from the tables.
    const auto story = [](const char *row, const char *where, int gap, int subject,
                          const char *typed, Slip slip, const char *quoted = "",
                          const char *name = "", PrefixRule rule = PrefixRule::Plain) {
        QTest::addRow("%s", row) << QString::fromUtf8(where) << gap << subject << QString()
                                 << QString::fromUtf8(typed) << slip << QString::fromUtf8(quoted)
                                 << QString::fromUtf8(name) << rule;
    };

    drill("1, capital", "bemegyek", "Bemegyek", Slip::LetterCase);
    story("3, gap 0, small", "dayout", 0, 0, "kilenckor", Slip::LetterCase);
    story("4, gap 15, small", "commute", 15, 1, "a 6-os villamosról", Slip::LetterCase);

    drill("1, mark missing", "fellépsz", "fellepsz", Slip::AccentMissing, "fellepsz");
    // Only the word that differs is quoted, not the whole answer.
    drill("2a, mark missing", "nem megyünk vissza", "nem megyunk vissza", Slip::AccentMissing,
          "megyunk");
    // Two marks missing in one word are still one slip.
    story("3, gap 2, marks missing", "dayout", 2, 0, "a lakasbol", Slip::AccentMissing, "lakasbol");
    drill("1, mark too many", "beszállunk", "bészállunk", Slip::AccentExtra, "bészállunk");
    // Both ü and ű carry a mark, so this is a matter of length, not of a missing mark.
    drill("Plus, long for short", "kimegyünk", "kimegyűnk", Slip::AccentLength, "kimegyűnk");
    story("4, gap 0, long for short", "commute", 0, 1, "mérnők vagyok", Slip::AccentLength,
          "mérnők");
    // Two kinds of accent slip in one word fall under neither kind but under AccentOther.
    story("3, gap 25, mark missing and long for short", "dayout", 25, 1, "kijovűnk",
          Slip::AccentOther, "kijovűnk");

    drill("2a, blank missing", "nem megyek be", "nemmegyek be", Slip::BlankMissing, "nemmegyek");
    // The quotation covers both halves of the split word, and for a missing blank the word run
    // together.
    story("3, gap 2, blank too many", "dayout", 2, 0, "a lakás ból", Slip::BlankExtra, "lakás ból");
    story("4, gap 15, hyphen missing", "commute", 15, 0, "A 6os villamosról", Slip::HyphenMissing,
          "6os");
    // A missing hyphen and an extra blank together get the general slip, with nothing quoted.
    story("4, gap 15, hyphen and blank", "commute", 15, 0, "A 6os villamos ról", Slip::BlanksOther);

    // The prefix alone is quoted. The rule tells why it belongs behind the verb: after nem it is
    // Negation, after a time it is Stress.
    drill("2a, prefix joined after nem", "nem megyek be", "nem bemegyek", Slip::PrefixAfterVerb,
          "be", "", PrefixRule::Negation);
    story("3, gap 35, prefix joined after the time", "dayout", 35, 0, "hazaérkeznek",
          Slip::PrefixAfterVerb, "haza", "", PrefixRule::Stress);
    story("4, gap 14, prefix joined after nem", "commute", 14, 1, "nem leülök",
          Slip::PrefixAfterVerb, "le", "", PrefixRule::Negation);
    story("4, gap 7, prefix joined after the time", "commute", 7, 2, "felkelsz",
          Slip::PrefixAfterVerb, "fel", "", PrefixRule::Stress);
    drill("1, prefix behind", "bemegyek", "megyek be", Slip::PrefixBeforeVerb, "be");
    drill("2a, prefix behind in a yes", "beszállok", "szállok be", Slip::PrefixBeforeVerb, "be");
    story("4, gap 12, prefix behind", "commute", 12, 0, "száll fel", Slip::PrefixBeforeVerb, "fel");

    // The name is the person whose form was typed, not the one asked for.
    drill("1, mi for én", "bemegyek", "bemegyünk", Slip::OtherPerson, "", "mi");
    drill("1, ők for te", "belépsz", "belépnek", Slip::OtherPerson, "", "ők");
    drill("Plus, ti for én", "visszajövök", "visszajöttök", Slip::OtherPerson, "", "ti");
    drill("2a, mi for én after nem", "nem megyek el", "nem megyünk el", Slip::OtherPerson, "",
          "mi");

    // In a story the name is the subject as the story has it, not a bare person.
    story("3, gap 3, Kati és Péter under Kati és én", "dayout", 3, 1, "beülnek", Slip::OtherSubject,
          "", "Kati és Péter");
    story("4, gap 22, te under én", "commute", 22, 1, "mész", Slip::OtherSubject, "", "te");

    story("3, gap 1, base under Kati és én", "dayout", 1, 1, "kilép", Slip::BaseForm, "kilép");
    story("3, gap 4, place word without suffix", "dayout", 4, 0, "az autó", Slip::BaseForm,
          "az autó");
    // The run of blanks is squeezed before the search, so the quotation has a single one.
    story("4, gap 7, base with its blanks", "commute", 7, 1, "kel    fel", Slip::BaseForm,
          "kel fel");
    story("4, gap 19, base under Nagy János", "commute", 19, 0, "száll", Slip::BaseForm, "száll");

    // A suffix is quoted with a hyphen and without its word; közé, a word of its own, is quoted as
    // it is.
    story("3, gap 2, where to for where from", "dayout", 2, 0, "a lakásba", Slip::OtherQuestion,
          "-ba");
    story("3, gap 10, where to for where", "dayout", 10, 2, "a fák közé", Slip::OtherQuestion,
          "közé");
    story("4, gap 5, where to for where from", "commute", 5, 1, "a gyárhoz", Slip::OtherQuestion,
          "-hoz");
    story("4, gap 6, where from for when", "commute", 6, 0, "hét órából", Slip::OtherQuestion,
          "-ból");

    // No line: what the tables do not know, or no slip of the lesson.
    drill("1, form of another verb", "bemegyek", "bejövök", Slip::None);
    drill("Plus, random letters", "felszállok", "xqzt", Slip::None);
    drill("1, empty", "bemegyek", "", Slip::None);
    // Squeezing leaves one blank here, so this is not the same input as the empty row above.
    drill("1, blanks only", "bemegyek", "   ", Slip::None);
    drill("2a, yes under the no sign", "nem megyek be", "bemegyek", Slip::None);
    drill("2a, verb not in the tables", "elutazunk", "elutazok", Slip::None);
    // The accent and the person are both wrong, and such a mixture is not named as either.
    drill("2a, accent and person at once", "bemegyek", "bemegyűnk", Slip::None);
    story("3, gap 15, either suffix tells the time", "dayout", 15, 0, "Délkor", Slip::None);
    story("3, gap 34, a suffix that also tells the time", "dayout", 34, 0, "3 órára", Slip::None);
    story("3, gap 0, random letters", "dayout", 0, 0, "qqq", Slip::None);
    story("4, gap 2, -ik form is left to the advice", "commute", 2, 1, "dolgozok", Slip::None);
    story("4, gap 11, empty", "commute", 11, 0, "", Slip::None);
}

// The first slip of the lesson's list that fits is named, with the learner's
// own word and whose form it is; the line it makes gives nothing away.
void SlipsTest::namesTheSlip()
{
    QFETCH(QString, where);
    QFETCH(int, gap);
    QFETCH(int, subject);
    QFETCH(QString, drillForm);
    QFETCH(QString, typed);
    QFETCH(Slip, slip);
    QFETCH(QString, quoted);
    QFETCH(QString, name);
    QFETCH(PrefixRule, rule);

    const QString expected = expectedOf(where, gap, subject, drillForm);
    const QString squeezed = squeezeBlanks(typed);
    const slips::Found found =
        slips::findSlip(squeezed, expected, knowledgeOf(where, gap, subject, expected));
    // These three hold for Slip::None too: its rows leave quoted and name empty, and a null
    // QString compares equal to an empty one.
    QCOMPARE(found.slip, slip);
    QCOMPARE(found.quoted, quoted);
    QCOMPARE(found.name, name);
    // The rule is compared only for the two prefix slips; for the others it is left open.
    if (slip == Slip::PrefixAfterVerb || slip == Slip::PrefixBeforeVerb)
        QCOMPARE(found.rule, rule);

    const QString line = slips::slipLine(found);
    // Works both ways: a named slip must have a line, and no slip must have none.
    QCOMPARE(line.isEmpty(), slip == Slip::None);
    if (!quoted.isEmpty())
        QVERIFY2(line.contains(u'"' + quoted + u'"'), qPrintable(line));
    if (!name.isEmpty())
        QVERIFY2(line.contains(u'"' + name + u'"'), qPrintable(line));
    // Gets the text as typed, before squeezing; that makes no difference, as only letters are
    // looked up in it.
    QVERIFY2(giveaway(line, typed, expected).isEmpty(), qPrintable(line));

    // Every Hungarian word the English line quotes is given as Hungarian, in
    // the line's order; the questions it quotes are English.
    const slips::Line marked = slips::lineOf(found);
    QCOMPARE(marked.text, line);
    const QStringList pieces = line.split(u'"');
    QStringList hungarianWords;
    // Steps over the odd pieces, the quoted ones. The bound leaves out a last piece that no
    // closing mark follows: two marks give three pieces, so only k = 1 is read.
    for (qsizetype k = 1; k + 1 < pieces.size(); k += 2)
        if (!pieces[k].endsWith(u'?'))
            hungarianWords << pieces[k];
    QCOMPARE(marked.hungarian, hungarianWords);
}

// Over every answer of the lesson and every typo of the model, no line
// quotes the answer or a letter of it the learner left out.
void SlipsTest::noTypoGivesTheAnswerAway()
{
    // Counts the lines checked, so that the test cannot pass merely because findSlip found
    // nothing.
    int lines = 0;
    for (const LessonAnswer &answer : lessonAnswers()) {
        for (const TypedVariant &variant : typosOf(answer.expected)) {
            // A variant equal to the answer is no typo, and its line would have nothing to
            // explain.
            if (variant.typed == answer.expected)
                continue;
            // The variant goes in as generated, without the squeeze that namesTheSlip applies.
            const QString line =
                slips::slipLine(slips::findSlip(variant.typed, answer.expected, answer.known));
            if (line.isEmpty())
                continue;
            ++lines;
            const QString fault = giveaway(line, variant.typed, answer.expected);
            // The first leak ends the test. Passing the texts to one arg() call fills the places
            // in a single pass, so a percent sign within a text is not taken for a place.
            if (!fault.isEmpty())
                QFAIL(qPrintable(
                    QStringLiteral("%1 -> %2 (exercise %3): \"%4\" gives away %5")
                        .arg(variant.typed, answer.expected, answer.exercise, line, fault)));
        }
    }
    QVERIFY(lines > 0);
}

QTEST_GUILESS_MAIN(SlipsTest)
#include "tst_slips.moc"
