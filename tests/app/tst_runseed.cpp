// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/runseed.h"
#include "exercises/drillwindow.h"
#include "widgettest.h"

#include <QCommandLineParser>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

using namespace rivek;
using namespace widgettest;

namespace {

// RIVEK_SEED as a row sets it, and as it was again afterwards.
class SeedVariable
{
public:
    explicit SeedVariable(const QString &value)
        : m_before(qgetenv(seedVariable)), m_was(qEnvironmentVariableIsSet(seedVariable))
    {
        // A null string takes the variable away, an empty one sets it to nothing; the table below
        // has a row for each.
        if (value.isNull())
            qunsetenv(seedVariable);
        else
            qputenv(seedVariable, value.toUtf8());
    }
    ~SeedVariable()
    {
        // qgetenv gives an empty array for an unset variable as well as for an empty one, so m_was
        // decides here and not m_before.
        if (m_was)
            qputenv(seedVariable, m_before);
        else
            qunsetenv(seedVariable);
    }

private:
    QByteArray m_before;
    bool m_was;
};

// The first item of exercise 1, opened anew each time, as often as asked:
// every opening draws from the program's one source.
QStringList firstItems(std::uint64_t seed, int openings)
{
    // A Program of its own for each call: its draws start from the seed, not from where an earlier
    // call left off.
    Program program(desktop().services(), seed);
    program.aboutBoxClosed();
    QStringList items;
    for (int i = 0; i < openings; ++i) {
        DrillWindow *w = program.showDrill(DrillExercise::VerbForms, DrillEntry::FromMainMenu);
        child<QPushButton>(w, "Start")->click();
        // The text before the gap, the hint and the text after the gap make one string, so two
        // items count as equal when all three agree.
        items.append(child<QLineEdit>(w, "BeforeGap")->text() + u'|' +
                     child<QLabel>(w, "VerbHint")->text() + u'|' +
                     child<QLineEdit>(w, "AfterGap")->text());
        w->close();
        // No event loop runs between the openings, so a window that goes by deleteLater would
        // linger; its deletion is carried out here, before the next opening.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return items;
}

} // namespace

// addColumn and QFETCH take the type only once it is declared, so this stands before the table.
Q_DECLARE_METATYPE(std::optional<std::uint64_t>)

class RunSeedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void seedIsTakenOrRefused_data();
    void seedIsTakenOrRefused();
    void sameSeedReplaysTheDraws();
    void cleanupTestCase() { closeAll(); }

private:
    Recorder m_record;
};

void RunSeedTest::initTestCase()
{
    desktop();
    m_record.install();
}

void RunSeedTest::seedIsTakenOrRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("variable"); // null: not set
    QTest::addColumn<std::optional<std::uint64_t>>("seed");
    QTest::addColumn<QString>("refusedFrom"); // empty: taken

    const QStringList none;
    // Holds no value: a fresh seed can't be foreseen, so those rows check only that nothing was
    // refused, and the refused rows don't look at this column.
    const std::optional<std::uint64_t> fresh;
    QTest::addRow("neither: a fresh seed") << none << QString() << fresh << "";
    QTest::addRow("empty variable: a fresh seed") << none << "" << fresh << "";
    QTest::addRow("option") << QStringList{"--seed", "42"} << QString()
                            << std::optional<std::uint64_t>(42) << "";
    QTest::addRow("option, zero") << QStringList{"--seed=0"} << QString()
                                  << std::optional<std::uint64_t>(0) << "";
    QTest::addRow("option, largest") << QStringList{"--seed", "18446744073709551615"} << QString()
                                     << std::optional<std::uint64_t>(18446744073709551615ULL) << "";
    QTest::addRow("option, leading zeros")
        << QStringList{"--seed", "007"} << QString() << std::optional<std::uint64_t>(7) << "";
    QTest::addRow("variable") << none << "9" << std::optional<std::uint64_t>(9) << "";
    // "x" is no number, so the row passes only if a given option keeps the variable from being
    // judged.
    QTest::addRow("option before variable")
        << QStringList{"--seed", "3"} << "x" << std::optional<std::uint64_t>(3) << "";
    // The largest seed is 2^64 - 1; one more no longer fits in 64 bits and must be refused, not
    // wrapped round to 0.
    QTest::addRow("one past the largest")
        << QStringList{"--seed", "18446744073709551616"} << QString() << fresh << "--seed";
    QTest::addRow("negative") << QStringList{"--seed", "-1"} << QString() << fresh << "--seed";
    QTest::addRow("plus sign") << QStringList{"--seed", "+1"} << QString() << fresh << "--seed";
    QTest::addRow("blank round it")
        << QStringList{"--seed", " 1 "} << QString() << fresh << "--seed";
    QTest::addRow("hexadecimal") << QStringList{"--seed", "0x10"} << QString() << fresh << "--seed";
    QTest::addRow("fraction") << QStringList{"--seed", "1.5"} << QString() << fresh << "--seed";
    QTest::addRow("other digits") << QStringList{"--seed", "\u0661\u0662"} << QString() << fresh
                                  << "--seed";
    // An option given with nothing in it is refused, whereas an empty variable counts as not set.
    QTest::addRow("empty option") << QStringList{"--seed="} << QString() << fresh << "--seed";
    QTest::addRow("variable, a word") << none << "seven" << fresh << "RIVEK_SEED";
    QTest::addRow("bad option before a good variable")
        << QStringList{"--seed", "x"} << "5" << fresh << "--seed";
}

// --seed, else RIVEK_SEED, else a fresh seed; anything but decimal digits
// that make a 64-bit number is refused, naming the value and where it
// came from.
void RunSeedTest::seedIsTakenOrRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, variable);
    QFETCH(std::optional<std::uint64_t>, seed);
    QFETCH(QString, refusedFrom);
    // Lives to the end of the row, so the variable is put back also when a check fails and returns
    // early.
    const SeedVariable set(variable);
    QCommandLineParser parser;
    parser.addOption(seedOption());
    // parse() skips the first argument as the program's name; without "rivek" in that place
    // "--seed" would be lost.
    QVERIFY(parser.parse(QStringList{QStringLiteral("rivek")} + arguments));

    const RunSeed run = chooseRunSeed(parser);
    if (refusedFrom.isEmpty()) {
        QCOMPARE(run.refusal, QString());
        if (seed)
            QCOMPARE(run.seed, *seed);
    } else {
        QVERIFY2(run.refusal.contains(refusedFrom), qPrintable(run.refusal));
        QVERIFY2(run.refusal.endsWith(u'\n'), qPrintable(run.refusal));
    }
}

// Two runs from one seed draw the same items, and another seed draws others.
void RunSeedTest::sameSeedReplaysTheDraws()
{
    const QStringList first = firstItems(20270104, 8);
    QCOMPARE(firstItems(20270104, 8), first);
    // The lists are compared whole, so one differing item in eight is enough, and chance agreement
    // in a few places does no harm.
    QVERIFY(firstItems(1, 8) != first);
}

RIVEK_WIDGET_TEST_MAIN(RunSeedTest)

#include "tst_runseed.moc"
