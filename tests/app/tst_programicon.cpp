// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The program icon's PNGs, rendered by the build, are in the program at
// every icon theme size and show the same picture as its SVG.
class ProgramIconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Q_INIT_RESOURCE(icons); }
    void everySizeShowsTheSvg_data();
    void everySizeShowsTheSvg();
};

void ProgramIconTest::everySizeShowsTheSvg_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void ProgramIconTest::everySizeShowsTheSvg()
{
    QFETCH(int, size);
    const QImage png = QImage(QStringLiteral(":/icons/rivek-%1.png").arg(size))
                           .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), QSize(size, size));

    QImage svg(size, size, QImage::Format_ARGB32);
    svg.fill(Qt::transparent);
    QPainter painter(&svg);
    QSvgRenderer(QStringLiteral(":/icons/rivek.svg")).render(&painter);
    painter.end();

    // Two renderers smooth edges differently, so compare the mean difference:
    // a 16 px icon differs by about 7, another picture by over 60.
    qint64 difference = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QColor a = png.pixelColor(x, y), b = svg.pixelColor(x, y);
            difference += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) +
                          qAbs(a.blue() - b.blue()) + qAbs(a.alpha() - b.alpha());
        }
    const double mean = double(difference) / (4.0 * size * size);
    QVERIFY2(mean < 15.0, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
}

QTEST_MAIN(ProgramIconTest)
#include "tst_programicon.moc"
