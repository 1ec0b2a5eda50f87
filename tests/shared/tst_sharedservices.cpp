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
    void iconTableHoldsPersonsThenSigns();
    void drawStaysWithinBounds_data();
    void drawStaysWithinBounds();
    void seededDrawReachesEveryValue();
    void gapLookSwitchesBetweenOpenAndSolved_data();
    void gapLookSwitchesBetweenOpenAndSolved();
    void unknownKindKeepsBackground();
    void kindsAreToldFromColours();
    void centreOnScreenArithmetic();
};

void SharedServicesTest::lessonTitlesStartWithTheProgram()
{
    QCOMPARE(programTitle.toString(), QStringLiteral("  Rivek!"));
    QCOMPARE(wrongAnswerText, QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
    QCOMPARE(accomplishedText, QStringLiteral("This exercise has been accomplished. If you want to restart "
                                      "it, click on the \"Restart\" button."));
    QCOMPARE(lessonTitle(), QStringLiteral("  Rivek!   ---   8. lecke"));
    // The part is appended as it stands, so the caller has to bring the colon and the blank.
    QCOMPARE(lessonTitle(u": 2a."), QStringLiteral("  Rivek!   ---   8. lecke: 2a."));
}

void SharedServicesTest::iconTableHoldsPersonsThenSigns()
{
    // The order matters as well as the numbers: the verb drill takes entries 8 and 9, which are 21
    // and 22, for its yes and no signs.
    QCOMPARE(pictureIcons, (std::array<int, 10>{11, 12, 13, 14, 15, 16, 17, 18, 21, 22}));
}

void SharedServicesTest::drawStaysWithinBounds_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("s");
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("value");
    QTest::addRow("0..18 at 0") << 0 << 18 << 0.0 << 0;
    QTest::addRow("0..18 just below 1") << 0 << 18 << 0.999999999999 << 18;
    // The product with 19 must not be rounded up to 19, which would be one past the upper bound.
    QTest::addRow("0..18 at the largest double below 1") << 0 << 18 << std::nextafter(1.0, 0.0) << 18;
    // (6 - 1 + 1) * 0.5 + 1 is 4.
    QTest::addRow("1..6 middle") << 1 << 6 << 0.5 << 4;
    QTest::addRow("1..6 at 0") << 1 << 6 << 0.0 << 1;
    QTest::addRow("0..1 below half") << 0 << 1 << 0.49 << 0;
    // 2 * 0.5 is exactly 1, while 2 * 0.49 in the row above is 0.98 and is cut to 0.
    QTest::addRow("0..1 at half") << 0 << 1 << 0.5 << 1;
    // 72 * 0.9999 is 71.9928, which is cut to 71.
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

void SharedServicesTest::gapLookSwitchesBetweenOpenAndSolved_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("open");
    QTest::addColumn<uint>("solved");
    QTest::addRow("h") << "h" << 0xbbccddu << 0x7799ccu;
    QTest::addRow("a") << "a" << 0xcceeccu << 0x00aa00u;
    // The colours keep blue in the high byte and red in the low one, so 0x0000ff is red.
    QTest::addRow("al: white on red") << "al" << 0xbbc0ffu << 0x0000ffu;
    QTest::addRow("t") << "t" << 0xc0eeffu << 0x10bbffu;
}

// Solving locks the box, whitens its text and gives it the solved colour;
// reopening gives black text, the open colour and a 12-point font.
void SharedServicesTest::gapLookSwitchesBetweenOpenAndSolved()
{
    QFETCH(QString, kind);
    QFETCH(uint, open);
    QFETCH(uint, solved);
    // The font size starts at 14 and not 12, so the test can tell that solving leaves it alone and
    // reopening sets it.
    GapLook box{false, black, open, 14.0};
    switchGapLook(box, kind);
    QVERIFY(box.locked);
    QCOMPARE(box.text, brightWhite);
    QCOMPARE(box.background, solved);
    QCOMPARE(box.fontSize, 14.0);
    // The same call goes both ways: the lock that the first call set makes this one reopen the
    // box.
    switchGapLook(box, kind);
    QVERIFY(!box.locked);
    QCOMPARE(box.text, black);
    QCOMPARE(box.background, open);
    QCOMPARE(box.fontSize, 12.0);
}

// An unknown kind ("A", or "al" cut short to "l") keeps the background but
// still switches the rest; kinds match as whole texts only.
void SharedServicesTest::unknownKindKeepsBackground()
{
    // The background belongs to no kind, so any colour taken from the table would be noticed.
    GapLook box{false, black, 0x123456, 10.0};
    switchGapLook(box, QStringLiteral("l"));
    QVERIFY(box.locked);
    QCOMPARE(box.background, 0x123456u);
    switchGapLook(box, QStringLiteral("alx"));
    QVERIFY(!box.locked);
    QCOMPARE(box.fontSize, 12.0);
    QCOMPARE(box.background, 0x123456u);
}

void SharedServicesTest::kindsAreToldFromColours()
{
    QCOMPARE(kindOfOpenColour(0xBBCCDD), QStringLiteral("h"));
    QCOMPARE(kindOfOpenColour(0xBBC0FF), QStringLiteral("al"));
    QCOMPARE(kindOfOpenColour(0xC0EEFF), QStringLiteral("t"));
    QCOMPARE(kindOfSolvedColour(0x10BBFF), QStringLiteral("t"));
    QCOMPARE(kindOfSolvedColour(0x0000FF), QStringLiteral("al"));
    // This is the solved colour of al. The open and solved colours are looked up apart, so it
    // gives no kind here.
    QVERIFY(kindOfOpenColour(0x0000FF).isEmpty());
    QCOMPARE(colourFromText(u"&H10BBFF"), std::optional<BgrColour>(0x10BBFF));
    // The &H prefix is required, and the next line shows that it must be followed by hexadecimal
    // digits. Failure is an empty optional, not colour 0, which would be black.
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
