// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/gapstyle.h"
#include "shared/placement.h"
#include "shared/random.h"
#include "shared/texts.h"

#include <QTest>

using namespace rivek;

namespace {

// Returns the numbers it is given, in turn.
class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(std::vector<double> values) : m_values(std::move(values)) {}
    // The index goes round at the end of the list, so one value serves any number of draws. The
    // list must not be empty, since the remainder by zero is undefined.
    double uniform() override { return m_values[m_next++ % m_values.size()]; }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

} // namespace

class SharedServicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lessonTitlesStartWithTheProgram();
    void drawStaysWithinBounds_data();
    void drawStaysWithinBounds();
    void seededDrawReachesEveryValue();
    void gapLookIsTheColourTableOfItsKind_data();
    void gapLookIsTheColourTableOfItsKind();
    void kindsAreNamedByWholeWordsOnly();
    void colourTextsReadAsBgr();
    void centreOnScreenArithmetic();
};

void SharedServicesTest::lessonTitlesStartWithTheProgram()
{
    QCOMPARE(programTitle.toString(), QStringLiteral("  Rivek!"));
    QCOMPARE(wrongAnswerText,
             QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
    QCOMPARE(accomplishedText,
             QStringLiteral("This exercise has been accomplished. If you want to restart "
                            "it, click on the \"Restart\" button."));
    QCOMPARE(lessonTitle(), QStringLiteral("  Rivek!   ---   8. lecke"));
    QCOMPARE(lessonTitle(u": 2a."), QStringLiteral("  Rivek!   ---   8. lecke: 2a."));
}

void SharedServicesTest::drawStaysWithinBounds_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("s");
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("value");
    QTest::addRow("0..18 at 0") << 0 << 18 << 0.0 << 0;
    QTest::addRow("0..18 just below 1") << 0 << 18 << 0.999999999999 << 18;
    QTest::addRow("0..18 at the largest double below 1")
        << 0 << 18 << std::nextafter(1.0, 0.0) << 18;
    QTest::addRow("1..6 middle") << 1 << 6 << 0.5 << 4;
    QTest::addRow("1..6 at 0") << 1 << 6 << 0.0 << 1;
    QTest::addRow("0..1 below half") << 0 << 1 << 0.49 << 0;
    QTest::addRow("0..1 at half") << 0 << 1 << 0.5 << 1;
    QTest::addRow("0..71 top") << 0 << 71 << 0.9999 << 71;
}

// The integer part of (s - r + 1) * u + r, both bounds included.
void SharedServicesTest::drawStaysWithinBounds()
{
    QFETCH(int, r);
    QFETCH(int, s);
    QFETCH(double, u);
    QFETCH(int, value);
    ScriptedRandom random({u});
    QCOMPARE(drawBetween(random, r, s), value);
}

// A seeded generator stays inside [r, s] and reaches both ends.
void SharedServicesTest::seededDrawReachesEveryValue()
{
    // The seed is fixed so that a failure can be repeated.
    SeededRandom random(20261222);
    std::array<int, 19> seen{};
    // With 19 values, 5000 draws give about 263 for each, so a count of zero points to a bound
    // that is not reached.
    for (int i = 0; i < 5000; ++i) {
        const int v = drawBetween(random, 0, 18);
        // The range is checked before the value serves as an index into the counts.
        QVERIFY(v >= 0 && v <= 18);
        ++seen[static_cast<std::size_t>(v)];
    }
    for (int count : seen)
        QVERIFY(count > 0);
    // The upper end is excluded because a 1.0 would make a draw land one past its bound.
    for (int i = 0; i < 10000; ++i) {
        const double u = random.uniform();
        QVERIFY(u >= 0.0 && u < 1.0);
    }
}

void SharedServicesTest::gapLookIsTheColourTableOfItsKind_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<uint>("open");
    QTest::addColumn<uint>("solved");
    QTest::addRow("h") << "h" << 0xbbccddu << 0x7799ccu;
    QTest::addRow("al: white on red") << "al" << 0xbbc0ffu << 0x0000ffu;
    QTest::addRow("t") << "t" << 0xc0eeffu << 0x10bbffu;
}

// An open gap is editable, black on its kind's open colour; a solved one is
// locked, white on its kind's solved colour; both at 12 points.
void SharedServicesTest::gapLookIsTheColourTableOfItsKind()
{
    QFETCH(QString, word);
    QFETCH(uint, open);
    QFETCH(uint, solved);
    const std::optional<GapKind> kind = gapKindNamed(word.toStdU16String());
    QVERIFY(kind);
    const GapLook openLook = gapLook(*kind, false);
    QVERIFY(!openLook.locked);
    QCOMPARE(openLook.text, black);
    QCOMPARE(openLook.background, open);
    QCOMPARE(openLook.fontSize, 12.0);
    const GapLook solvedLook = gapLook(*kind, true);
    QVERIFY(solvedLook.locked);
    QCOMPARE(solvedLook.text, brightWhite);
    QCOMPARE(solvedLook.background, solved);
    QCOMPARE(solvedLook.fontSize, 12.0);
}

// Kinds match as whole words only: "al" cut short to "l", or grown to "alx",
// is none; nor is "a", whose colours the table has but no gap.
void SharedServicesTest::kindsAreNamedByWholeWordsOnly()
{
    QCOMPARE(gapKindNamed(u"h"), std::optional(GapKind::Place));
    QCOMPARE(gapKindNamed(u"al"), std::optional(GapKind::Verb));
    QCOMPARE(gapKindNamed(u"t"), std::optional(GapKind::Object));
    for (const std::u16string_view word : {u"l", u"alx", u"A", u"H", u"a", u""})
        QCOMPARE(gapKindNamed(word), std::nullopt);
}

void SharedServicesTest::colourTextsReadAsBgr()
{
    QCOMPARE(colourFromText(u"&H10BBFF"), std::optional<BgrColour>(0x10BBFF));
    QCOMPARE(colourFromText(u"10BBFF"), std::nullopt);
    QCOMPARE(colourFromText(u"&Hxyz"), std::nullopt);
}

void SharedServicesTest::centreOnScreenArithmetic()
{
    const PlacePoint p = centredPlace(15360, 11520, 9225, 5880);
    // Half of what is left over: (15360 - 9225) / 2 is 3067.5 and (11520 - 5880) / 2 is 2820. The
    // half is kept, not rounded.
    QCOMPARE(p.left, 3067.5);
    QCOMPARE(p.top, 2820.0);
    // Larger than the screen (3x scale on 1280x1024): the corner stays on it.
    const PlacePoint big = centredPlace(1280, 1024, 1395, 1149);
    // (1280 - 1395) / 2 would be -57.5, so it is raised to 0, as is the top.
    QCOMPARE(big.left, 0.0);
    QCOMPARE(big.top, 0.0);
    const PlacePoint wide = centredPlace(800, 600, 1000, 400);
    // The two directions are limited separately: the width gives -100 and becomes 0, while the
    // height still centres at (600 - 400) / 2 = 100.
    QCOMPARE(wide.left, 0.0);
    QCOMPARE(wide.top, 100.0);
}

QTEST_GUILESS_MAIN(SharedServicesTest)
#include "tst_sharedservices.moc"
