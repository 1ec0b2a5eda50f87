// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/gapstyle.h"
#include "shared/texts.h"
#include "widgets/answerbox.h"
#include "widgets/programstyle.h"
#include "widgets/sharedpalettes.h"
#include "widgets/ui.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>
#include <functional>
#include <memory>

using namespace rivek;

namespace {

class Box : public QLineEdit
{
public:
    using QLineEdit::initStyleOption;
};

// Counts the frames Fusion's panel asks for through proxy(): one for each
// time the base style draws a framed panel.
class CountingStyle : public ui::ProgramStyle
{
public:
    using ProgramStyle::ProgramStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameLineEdit)
            ++frames;
        ProgramStyle::drawPrimitive(element, option, painter, widget);
    }

    mutable int frames = 0;
};

// The painter's image under the panel: a plain colour, the same but for the
// panel's last corner pixel, or the colour half transparent.
enum class Under
{
    Plain,
    OddCorner,
    Translucent
};

constexpr QPoint panelAt(7, 3);
constexpr QSize panelSize(97, 27);

QImage background(qreal ratio, BgrColour colour, Under under = Under::Plain)
{
    const bool translucent = under == Under::Translucent;
    QImage image(QSize(110, 34) * ratio,
                 translucent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QColor fill = ui::colour(colour);
    if (translucent)
        fill.setAlpha(0x80);
    image.fill(fill);
    if (under == Under::OddCorner) {
        const QPoint last = (panelAt + QPoint(panelSize.width(), panelSize.height())) * ratio;
        image.setPixel(last - QPoint(1, 1), qRgb(0x10, 0x20, 0x30));
    }
    return image;
}

using Setup = std::function<void(QPainter &)>;

QImage drawn(const QStyle &style, const QStyleOptionFrame &option, const QWidget *box, QImage image,
             const Setup &setup = {})
{
    QPainter p(&image);
    p.translate(panelAt);
    if (setup)
        setup(p);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, box);
    return image;
}

QString firstDifference(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(b.pixel(x, y), 8, 16)
                    .arg(a.pixel(x, y), 8, 16);
        }
    }
    return {};
}

} // namespace

class StyleCacheTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cachedPanelIsDrawnPanel_data();
    void cachedPanelIsDrawnPanel();
    void otherPaintersDrawAsBefore_data();
    void otherPaintersDrawAsBefore();
    void equalBoxComesFromCache();

private:
    std::unique_ptr<QStyle> m_plain;
    // One for all rows: a row finds the pixmaps of those before it, and must
    // not take one of them for its own.
    std::unique_ptr<CountingStyle> m_program;
};

void StyleCacheTest::initTestCase()
{
    m_plain.reset(QStyleFactory::create(QStringLiteral("fusion")));
    m_program = std::make_unique<CountingStyle>(QStyleFactory::create(QStringLiteral("fusion")));
}

void StyleCacheTest::cachedPanelIsDrawnPanel_data()
{
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QString>("state");
    QTest::addColumn<BgrColour>("base");
    QTest::addColumn<qreal>("ratio");
    // Open h, solved a, open al and solved t of the gaps, and plain white.
    const BgrColour bases[] = {*colourFromText(gapColours[0]), *colourFromText(gapColours[3]),
                               *colourFromText(gapColours[4]), *colourFromText(gapColours[7]),
                               brightWhite};
    for (const bool frame : {true, false}) {
        for (const char *state : {"plain", "focused", "disabled", "read-only"}) {
            for (const BgrColour base : bases) {
                for (const qreal ratio : {1.0, 2.0}) {
                    QTest::addRow("%s, %s, %06x, %gx", frame ? "frame" : "no frame", state, base,
                                  ratio)
                        << frame << QString::fromLatin1(state) << base << ratio;
                }
            }
        }
    }
}

// Drawn from the cache, the panel has the pixels the base style draws; the
// second time it comes from the pixmap made the first time.
void StyleCacheTest::cachedPanelIsDrawnPanel()
{
    QFETCH(bool, frame);
    QFETCH(QString, state);
    QFETCH(BgrColour, base);
    QFETCH(qreal, ratio);

    Box box;
    box.resize(panelSize);
    box.setFrame(frame);
    box.setEnabled(state != QLatin1String("disabled"));
    box.setReadOnly(state == QLatin1String("read-only"));
    ui::setBackground(&box, base);
    ui::sharePalettes(&box); // as in a window: the same colours, the same palette
    QStyleOptionFrame option;
    box.initStyleOption(&option);
    if (state == QLatin1String("focused"))
        option.state |= QStyle::State_HasFocus;

    const QStyle &plain = *m_plain;
    const CountingStyle &program = *m_program;
    const int framesAtStart = program.frames;
    // The window's grey, the green of a list, and a translucent window's grey.
    const std::pair<BgrColour, Under> backgrounds[] = {
        {0xF0F0F0, Under::Plain}, {0x00C000, Under::Plain}, {0xF0F0F0, Under::Translucent}};
    for (const auto &[colour, under] : backgrounds) {
        const QImage expected = drawn(plain, option, &box, background(ratio, colour, under));
        for (int time = 1; time <= 2; ++time) {
            const int framesBefore = program.frames;
            const QImage got = drawn(program, option, &box, background(ratio, colour, under));
            QVERIFY2(got == expected,
                     qPrintable(QStringLiteral("over %1 %2, time %3: %4")
                                    .arg(QString::number(colour, 16))
                                    .arg(under == Under::Translucent ? "translucent" : "")
                                    .arg(time)
                                    .arg(firstDifference(expected, got))));
            if (time == 2)
                QCOMPARE(program.frames, framesBefore);
        }
    }
    // Else the comparisons above only compared the base style with itself.
    if (frame)
        QVERIFY(program.frames > framesAtStart);
}

void StyleCacheTest::otherPaintersDrawAsBefore_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Under>("under");
    QTest::newRow("half-pixel offset")
        << Setup([](QPainter &p) { p.translate(0.5, 0); }) << 1.0 << Under::Plain;
    QTest::newRow("scaled") << Setup([](QPainter &p) { p.scale(1.5, 1.5); }) << 1.0 << Under::Plain;
    QTest::newRow("rotated") << Setup([](QPainter &p) { p.rotate(3); }) << 1.0 << Under::Plain;
    QTest::newRow("half opaque") << Setup([](QPainter &p) { p.setOpacity(0.5); }) << 1.0
                                 << Under::Plain;
    // Fusion fills its outline with the painter's brush.
    QTest::newRow("brush") << Setup([](QPainter &p) { p.setBrush(Qt::blue); }) << 1.0
                           << Under::Plain;
    QTest::newRow("antialiased") << Setup([](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
    }) << 1.0 << Under::Plain;
    QTest::newRow("1.5x") << Setup() << 1.5 << Under::Plain;
    QTest::newRow("3x") << Setup() << 3.0 << Under::Plain;
    QTest::newRow("odd corner pixel") << Setup() << 1.0 << Under::OddCorner;
    QTest::newRow("odd corner pixel, 2x") << Setup() << 2.0 << Under::OddCorner;
}

// After the usual painter over the usual grey has filled the cache, a painter
// or a background with which it would come out otherwise still gets the base
// style's pixels.
void StyleCacheTest::otherPaintersDrawAsBefore()
{
    QFETCH(Setup, setup);
    QFETCH(qreal, ratio);
    QFETCH(Under, under);

    Box box;
    box.resize(panelSize);
    ui::setBackground(&box, *colourFromText(gapColours[0]));
    QStyleOptionFrame option;
    box.initStyleOption(&option);
    option.state |= QStyle::State_HasFocus;

    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    const ui::ProgramStyle program(QStyleFactory::create(QStringLiteral("fusion")));
    for (const qreal primed : {1.0, 2.0, 3.0})
        drawn(program, option, &box, background(primed, 0xF0F0F0));

    const QImage expected = drawn(*plain, option, &box, background(ratio, 0xF0F0F0, under), setup);
    for (int time = 1; time <= 2; ++time) {
        const QImage got = drawn(program, option, &box, background(ratio, 0xF0F0F0, under), setup);
        QVERIFY2(got == expected, qPrintable(firstDifference(expected, got)));
    }
}

// A box that shows for the first time, of the size and colours of one drawn
// before, is drawn on screen without asking the base style; one of another
// width is not.
void StyleCacheTest::equalBoxComesFromCache()
{
    CountingStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    QWidget window;
    window.setGeometry(40, 40, 400, 200);
    ui::setBackground(&window, 0xF0F0F0);
    const auto box = [&](int x, int width) {
        auto *b = new ui::AnswerBox(&window);
        b->setStyle(&style);
        b->setGeometry(x, 20 + x / 2, width, 27);
        b->setFocusPolicy(Qt::NoFocus); // a focused box has a look of its own
        ui::setBackground(b, *colourFromText(gapColours[4]));
        return b;
    };
    box(10, 97);
    QWidget *equal = box(130, 97);
    QWidget *wider = box(250, 120);
    equal->hide();
    wider->hide();
    ui::sharePalettes(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(style.frames > 0);

    style.frames = 0;
    equal->show();
    equal->repaint();
    QCOMPARE(style.frames, 0);

    wider->show();
    wider->repaint();
    QVERIFY(style.frames > 0);
}

QTEST_MAIN(StyleCacheTest)
#include "tst_stylecache.moc"
