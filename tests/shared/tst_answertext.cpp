// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/answertext.h"

#include <QTest>

using namespace rivek;

namespace {

// The squeeze as the learner's box sees it: find the first doubled blank,
// delete one of the two, read the text again, until none is left.
QString repeatedSearch(QString text)
{
    // Each pass starts again from the front and drops one blank, so the loop ends. In "a   b" the
    // pair at 1 is found twice: three blanks, then two, then one.
    for (qsizetype at; (at = text.indexOf(QStringLiteral("  "))) >= 0;)
        text.remove(at, 1);
    return text;
}

} // namespace

// QTest runs the private slots as tests and calls a slot ending in _data first, to fill the rows
// for the test of the same name. A renamed test needs its _data slot renamed with it.
class AnswerTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void squeezesRunsOfBlanks_data();
    void squeezesRunsOfBlanks();
    void squeezesAMegabyteOfBlanks();
    void comparesExactlyBarOuterBlanks_data();
    void comparesExactlyBarOuterBlanks();
};

void AnswerTextTest::squeezesRunsOfBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("squeezed");
    QTest::addRow("two blanks between words") << "nem  megyek"
                                              << "nem megyek";
    QTest::addRow("three blanks between words") << "nem   megyek   el"
                                                << "nem megyek el";
    // A text of blanks alone keeps one: squeezing shortens runs and does not trim.
    QTest::addRow("three blanks alone") << "   "
                                        << " ";
    QTest::addRow("empty") << ""
                           << "";
    QTest::addRow("two blanks before a word stay one") << "  kilép"
                                                       << " kilép";
    QTest::addRow("single outer blanks stay") << " kilép "
                                              << " kilép ";
    QTest::addRow("tabs and line breaks stay") << "a\t\tb\r\n\r\nc"
                                               << "a\t\tb\r\n\r\nc";
    // The tab parts two runs. The single blank before it stays, and the two after it become one.
    QTest::addRow("blank and tab mixed") << "a \t  b"
                                         << "a \t b";
    QTest::addRow("non-breaking blanks are not blanks")
        << QStringLiteral("a\u00a0\u00a0b") << QStringLiteral("a\u00a0\u00a0b");
    // Each emoji takes two UTF-16 units, and both must come through the copy in order.
    QTest::addRow("outside the basic plane") << QStringLiteral("😀  😀") << QStringLiteral("😀 😀");
}

// The one-pass squeeze gives what the repeated search gives.
void AnswerTextTest::squeezesRunsOfBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, squeezed);
    QCOMPARE(squeezeBlanks(text), squeezed);
    QCOMPARE(squeezeBlanks(text), repeatedSearch(text));
}

// A pasted megabyte of blanks comes out right; the squeeze walks it once.
void AnswerTextTest::squeezesAMegabyteOfBlanks()
{
    const QString blanks(1 << 20, u' ');
    QCOMPARE(squeezeBlanks(blanks), QStringLiteral(" "));
    // That is 262,144 separate runs in 786,432 characters, where the first text was a single run.
    // The repeated search is left out here because it would start from the front for each removal.
    const QString words = QStringLiteral("a  ").repeated(1 << 18);
    QCOMPARE(squeezeBlanks(words), QStringLiteral("a ").repeated(1 << 18));
}

void AnswerTextTest::comparesExactlyBarOuterBlanks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("matches");
    QTest::addRow("same") << "elmegyek"
                          << "elmegyek" << true;
    // Squeezing leaves one blank at each end, and answerMatches has to overlook those two.
    QTest::addRow("outer blanks") << "  elmegyek "
                                  << "elmegyek" << true;
    QTest::addRow("doubled blank inside") << "nem  megyek el"
                                          << "nem megyek el" << true;
    QTest::addRow("capital first letter") << "Elmegyek"
                                          << "elmegyek" << false;
    QTest::addRow("missing accent") << "atmegyek"
                                    << "átmegyek" << false;
    // A general whitespace trim such as QString::trimmed() would also strip the tab and wrongly
    // accept this.
    QTest::addRow("trailing tab is not a blank") << "elmegyek\t"
                                                 << "elmegyek" << false;
    // The two spellings look alike but differ in their code units, so the comparison must not
    // normalise them.
    QTest::addRow("combining accent instead of the letter")
        << QStringLiteral("a\u0301tmegyek") << "átmegyek" << false;
    QTest::addRow("empty") << ""
                           << "elmegyek" << false;
}

// Letter case and accents count; only outer blanks are forgiven.
void AnswerTextTest::comparesExactlyBarOuterBlanks()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, matches);
    // Only the typed text is squeezed; the expected form goes in as it stands.
    QCOMPARE(answerMatches(squeezeBlanks(typed), expected), matches);
}

QTEST_GUILESS_MAIN(AnswerTextTest)
#include "tst_answertext.moc"
