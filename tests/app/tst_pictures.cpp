// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/drawings.h"
#include "widgettest.h"

#include <QDirIterator>
#include <QImage>
#include <QPixmapCache>
#include <QTest>
#include <QtMath>

#if defined(RIVEK_COMPARE_WITH_SVG)
#include <QPainter>
#include <QSvgRenderer>
#endif

using namespace rivek;

namespace {

const QString sources = QStringLiteral(RIVEK_RESOURCES_DIR);

struct Scale
{
    const char *mark;
    qreal factor;
};
constexpr Scale scales[] = {{"", 1.0}, {"@1.5x", 1.5}, {"@2x", 2.0}, {"@3x", 3.0}};

// A picture as a pixmap holds it, to compare pixel for pixel.
QImage asPixmap(const QImage &image, qreal ratio = 1.0)
{
    QImage held = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    held.setDevicePixelRatio(ratio);
    return held;
}

#if defined(RIVEK_COMPARE_WITH_SVG)
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Two renderers smooth edges differently, so compare the mean difference:
// a 16 px icon differs by about 7, another picture by over 60.
void showsTheSvg(const QImage &rendered, const QString &svgPath)
{
    QImage svg(rendered.size(), QImage::Format_ARGB32);
    svg.fill(Qt::transparent);
    QPainter painter(&svg);
    QSvgRenderer(svgPath).render(&painter);
    painter.end();
    const QImage png = argb(rendered);
    qint64 difference = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QColor a = png.pixelColor(x, y), b = svg.pixelColor(x, y);
            difference += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) +
                          qAbs(a.blue() - b.blue()) + qAbs(a.alpha() - b.alpha());
        }
    const double mean = double(difference) / (4.0 * png.width() * png.height());
    QVERIFY2(mean < 15.0, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
}
#endif

} // namespace

// The pictures the build renders, in the program and showing their SVGs: the
// program icon at every icon theme size, every other picture at 1x, 1.5x, 2x
// and 3x; and a window given the one rendered for its screen's scale.
class PicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programIconAtEveryThemeSize_data();
    void programIconAtEveryThemeSize();
    void everyPictureAtEveryScale_data();
    void everyPictureAtEveryScale();
    void pictureFitsTheScreensScale_data();
    void pictureFitsTheScreensScale();
    void pictureIsReadOnce();
};

void PicturesTest::programIconAtEveryThemeSize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void PicturesTest::programIconAtEveryThemeSize()
{
    QFETCH(int, size);
    const QImage png(QStringLiteral(":/icons/rivek-%1.png").arg(size));
    QCOMPARE(png.size(), QSize(size, size));
#if defined(RIVEK_COMPARE_WITH_SVG)
    showsTheSvg(png, sources + QStringLiteral("/icons/rivek.svg"));
#endif
    // The window icon is the theme's own picture at the sizes it hands on.
    if (size <= 64 && size != 22)
        QCOMPARE(asPixmap(ui::programIcon().pixmap(QSize(size, size), 1.0).toImage()),
                 asPixmap(png));
}

void PicturesTest::everyPictureAtEveryScale_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("rendering");
    QTest::addColumn<QString>("svg");
    QTest::addColumn<qreal>("scale");
    QDirIterator svgs(sources, {QStringLiteral("*.svg")}, QDir::Files,
                      QDirIterator::Subdirectories);
    int found = 0;
    while (svgs.hasNext()) {
        const QString svg = svgs.next();
        const QString name = svg.mid(sources.size()).chopped(4); // "/icons/hand1"
        if (name == QLatin1String("/icons/rivek"))
            continue;
        ++found;
        for (const Scale &scale : scales)
            QTest::addRow("%s%s", qPrintable(name), scale.mark)
                << QStringLiteral(":%1.png").arg(name)
                << QStringLiteral(":%1%2.png").arg(name, QLatin1String(scale.mark)) << svg
                << scale.factor;
    }
    QVERIFY(found > 30);
}

void PicturesTest::everyPictureAtEveryScale()
{
    QFETCH(QString, picture);
    QFETCH(QString, rendering);
    QFETCH(QString, svg);
    QFETCH(qreal, scale);
    const QImage rendered(rendering);
    QVERIFY2(!rendered.isNull(), qPrintable(rendering));
    const QSize own = ui::pictureSize(picture);
    // rsvg-convert rounds a fractional size up.
    QCOMPARE(rendered.size(), QSize(qCeil(own.width() * scale), qCeil(own.height() * scale)));
#if defined(RIVEK_COMPARE_WITH_SVG)
    showsTheSvg(rendered, svg);
#else
    Q_UNUSED(svg);
#endif
}

void PicturesTest::pictureFitsTheScreensScale_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("exactRendering");
    QTest::addColumn<QSize>("pixels");
    const QSize own(32, 32);
    QTest::addRow("own size at 1x") << own << 1.0 << ":/icons/hand1.png" << QSize(32, 32);
    QTest::addRow("own size at 1.5x") << own << 1.5 << ":/icons/hand1@1.5x.png" << QSize(48, 48);
    QTest::addRow("own size at 2x") << own << 2.0 << ":/icons/hand1@2x.png" << QSize(64, 64);
    QTest::addRow("own size at 3x") << own << 3.0 << ":/icons/hand1@3x.png" << QSize(96, 96);
    QTest::addRow("half size at 2x")
        << QSize(16, 16) << 2.0 << ":/icons/hand1.png" << QSize(32, 32);
    QTest::addRow("a pixel larger at 1.5x") << QSize(33, 33) << 1.5 << "" << QSize(50, 50);
    QTest::addRow("squeezed at 1x") << QSize(32, 20) << 1.0 << "" << QSize(32, 20);
    QTest::addRow("larger than any rendering") << QSize(40, 40) << 3.0 << "" << QSize(120, 120);
}

// Where a rendering fits the pixels exactly it is drawn as it is, so a
// picture is as sharp at 1.5x as at 1x; otherwise the largest one is scaled
// to them, once.
void PicturesTest::pictureFitsTheScreensScale()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QString, exactRendering);
    QFETCH(QSize, pixels);
    const QPixmap drawn = ui::picturePixmap(QStringLiteral(":/icons/hand1.png"), size, ratio);
    QCOMPARE(drawn.size(), pixels);
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    if (!exactRendering.isEmpty())
        QCOMPARE(asPixmap(drawn.toImage(), ratio), asPixmap(QImage(exactRendering), ratio));
}

void PicturesTest::pictureIsReadOnce()
{
    QPixmapCache::clear();
    const QString hand = QStringLiteral(":/icons/hand2.png");
    const QPixmap first = ui::picturePixmap(hand, QSize(32, 32), 2.0);
    QCOMPARE(ui::picturePixmap(hand, QSize(32, 32), 2.0).cacheKey(), first.cacheKey());
    QVERIFY(ui::picturePixmap(hand, QSize(32, 32), 1.0).cacheKey() != first.cacheKey());
    QVERIFY(ui::picturePixmap(QString(), QSize(32, 32), 1.0).isNull());
    QVERIFY(ui::picturePixmap(QStringLiteral(":/icons/none.png"), QSize(32, 32), 1.0).isNull());
    QVERIFY(ui::pictureSize(QStringLiteral(":/icons/none.png")).isEmpty());
}

RIVEK_WIDGET_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
