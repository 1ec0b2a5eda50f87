// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/windowplace.h"
#include "look/designfont.h"
#include "look/programstyle.h"
#include "platform/framemargins.h"
#include "shared/placement.h"
#include "widgettest.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace rivek;
using rivek::ui::FamilyFaces;

namespace {

// A made-up set of installed fonts: "Family:flags" entries split by ";",
// s for drawn smoothly at any size, b for a bold face of its own.
ui::FamilyLookup catalogue(const QString &installed)
{
    QHash<QString, FamilyFaces> fonts;
    for (const QString &entry : installed.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString family = entry.section(QLatin1Char(':'), 0, 0);
        const QString flags = entry.section(QLatin1Char(':'), 1);
        fonts.insert(family,
                     {true, flags.contains(QLatin1Char('s')), flags.contains(QLatin1Char('b'))});
    }
    return [fonts](const QString &family) { return fonts.value(family); };
}

bool onWindowsPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

} // namespace

class DesignLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // As the program's desktop sets them up.
    void initTestCase()
    {
        ui::useProgramStyle();
        ui::useDesignFonts();
    }

    void familyChoice_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("design");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("drawn");

        const QString linux =
            QStringLiteral("Liberation Sans:sb;Liberation Serif:sb;DejaVu Sans:sb");
        QTest::newRow("Linux: caption") << linux << "MS Sans Serif" << true << "Liberation Sans";
        QTest::newRow("Linux: story text")
            << linux << "Times New Roman" << true << "Liberation Serif";
        // Windows' own MS Sans Serif is a bitmap font of a few sizes.
        const QString windows = QStringLiteral("MS Sans Serif:;MS Serif:;Microsoft Sans "
                                               "Serif:s;Tahoma:sb;Arial:sb;Times New Roman:sb");
        QTest::newRow("Windows: bitmap design font")
            << windows << "MS Sans Serif" << false << "Arial";
        QTest::newRow("Windows: its own Times")
            << windows << "Times New Roman" << true << "Times New Roman";
        QTest::newRow("Windows: built-in fonts first")
            << windows + QStringLiteral(";Liberation Sans:sb") << "MS Sans Serif" << true
            << "Liberation Sans";
        QTest::newRow("Windows without Arial: the next with a bold face")
            << "MS Sans Serif:;Microsoft Sans Serif:s;Tahoma:sb"
            << "MS Sans Serif" << true << "Tahoma";
        // Wine's one face under the design's name is regular.
        const QString wine = QStringLiteral("MS Sans Serif:s;Liberation Sans:sb");
        QTest::newRow("Wine: bold caption") << wine << "MS Sans Serif" << true << "Liberation Sans";
        QTest::newRow("Wine: regular text keeps the design's")
            << wine << "MS Sans Serif" << false << "MS Sans Serif";
        QTest::newRow("no bold anywhere: a stand-in that is there")
            << "MS Sans Serif:;Microsoft Sans Serif:s"
            << "MS Sans Serif" << true << "Microsoft Sans Serif";
        QTest::newRow("nothing installed") << ""
                                           << "MS Serif" << true << "MS Serif";
        QTest::newRow("a family without stand-ins") << "Courier:s"
                                                    << "Courier New" << false << "Courier New";
    }

    void familyChoice()
    {
        QFETCH(QString, installed);
        QFETCH(QString, design);
        QFETCH(bool, bold);
        QFETCH(QString, drawn);
        QCOMPARE(ui::chooseFamily(design, bold, catalogue(installed)), drawn);
    }

    // With the fonts this system really has: what a design font asks for is
    // drawn from a face that has it, not smeared from a regular one.
    void designFontsDrawTheirFaces_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("caption") << "MS Sans Serif" << 9.75 << true << false;
        QTest::newRow("main menu button") << "MS Sans Serif" << 13.5 << true << false;
        QTest::newRow("heading") << "Arial" << 12.0 << true << false;
        QTest::newRow("story") << "Times New Roman" << 12.0 << true << false;
        QTest::newRow("story in MS Serif") << "MS Serif" << 12.0 << true << false;
        QTest::newRow("menu note") << "Times New Roman" << 12.0 << false << true;
    }

    void designFontsDrawTheirFaces()
    {
        QFETCH(QString, design);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        const QFont font = ui::designFont(design, points, bold, italic);
        const QFontInfo drawn(font);
        QVERIFY2(QFontDatabase::families().contains(drawn.family(), Qt::CaseInsensitive),
                 qPrintable(drawn.family()));
        QCOMPARE(drawn.family(), font.family());
        QCOMPARE(drawn.bold(), bold);
        QCOMPARE(drawn.italic(), italic);
        QVERIFY(QFontDatabase::isSmoothlyScalable(drawn.family()));
        const QStringList styles = QFontDatabase::styles(drawn.family());
        QVERIFY2(std::any_of(styles.cbegin(), styles.cend(),
                             [&](const QString &style) {
                                 return QFontDatabase::bold(drawn.family(), style) == bold &&
                                        QFontDatabase::italic(drawn.family(), style) == italic;
                             }),
                 qPrintable(styles.join(QLatin1Char(','))));
    }

    // Menus, message boxes and tool tips are drawn as on a Linux desktop, in
    // DejaVu Sans at 9 points, not in the fonts Windows names (Wine lacks
    // them and draws a serif).
    void systemFontsAreTheLinuxOnes_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("application") << QString();
        QTest::newRow("menu bar") << "QMenuBar";
        QTest::newRow("menu") << "QMenu";
        QTest::newRow("message box") << "QMessageBox";
        QTest::newRow("tool tip") << "QTipLabel";
    }

    void systemFontsAreTheLinuxOnes()
    {
        if (!onWindowsPlatform())
            QSKIP("Windows' own fonts are the windows platform's");
        QFETCH(QString, className);
        const QByteArray name = className.toLatin1();
        const QFont font = QApplication::font(className.isEmpty() ? nullptr : name.constData());
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(font.pointSizeF(), 9.0);
    }

    // The colours a Linux desktop without a theme of its own gives, where
    // Wine's greyed text, window face and highlight differ.
    void systemColoursAreTheLinuxOnes_data()
    {
        QTest::addColumn<QPalette::ColorGroup>("group");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("greyed text")
            << QPalette::Disabled << QPalette::WindowText << QColor(0xBE, 0xBE, 0xBE);
        QTest::newRow("greyed button text")
            << QPalette::Disabled << QPalette::ButtonText << QColor(0xBE, 0xBE, 0xBE);
        QTest::newRow("window") << QPalette::Active << QPalette::Window << QColor(0xEF, 0xEF, 0xEF);
        QTest::newRow("button") << QPalette::Active << QPalette::Button << QColor(0xEF, 0xEF, 0xEF);
        QTest::newRow("highlight")
            << QPalette::Active << QPalette::Highlight << QColor(0x30, 0x8C, 0xC6);
    }

    void systemColoursAreTheLinuxOnes()
    {
        if (!onWindowsPlatform())
            QSKIP("Windows' own colours are the windows platform's");
        QFETCH(QPalette::ColorGroup, group);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, colour);
        QCOMPARE(QApplication::palette().color(group, role), colour);
    }

    // A window is centred within the desktop's available area, so that no
    // panel covers it; one taller or wider than that area keeps its title
    // bar's corner in it, below a panel at the top.
    void centresWithinTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("outerTopLeft"); // -1: as the middle of the area gives it
        QTest::newRow("panel at the top")
            << QRect(0, 32, 1280, 992) << QSize(400, 300) << QPoint(-1, -1);
        QTest::newRow("panel at the left")
            << QRect(64, 0, 1216, 1024) << QSize(400, 300) << QPoint(-1, -1);
        QTest::newRow("taller than the area")
            << QRect(0, 32, 1280, 568) << QSize(400, 700) << QPoint(-1, 32);
        QTest::newRow("wider than the area")
            << QRect(64, 0, 536, 1024) << QSize(700, 300) << QPoint(64, -1);
    }

    void centresWithinTheAvailableArea()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, client);
        QFETCH(QPoint, outerTopLeft);
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        window.resize(client);
        ui::FrameEstimates frames;
        ui::centreIn(&window, area, frames);
        const QMargins frame = frames.frameMargins(&window);
        const QRect outer = window.geometry().marginsAdded(frame);
        QCOMPARE(outer.size(), client.grownBy(frame));
        // The middle of the area, or its edge where the window does not fit.
        const QPoint middle(area.left() + qRound((area.width() - outer.width()) / 2.0),
                            area.top() + qRound((area.height() - outer.height()) / 2.0));
        const QPoint expected(outerTopLeft.x() >= 0 ? outerTopLeft.x() : middle.x(),
                              outerTopLeft.y() >= 0 ? outerTopLeft.y() : middle.y());
        QVERIFY2(std::abs(outer.left() - expected.x()) <= 1 &&
                     std::abs(outer.top() - expected.y()) <= 1,
                 qPrintable(QStringLiteral("outer at %1,%2, expected %3,%4")
                                .arg(outer.left())
                                .arg(outer.top())
                                .arg(expected.x())
                                .arg(expected.y())));
    }

    // A design window is placed by the frame Windows gives it before it is
    // shown: its outer rectangle in the middle of the screen, its client
    // area of the design's size, and no sizing border to grip.
    void windowsFramePlacesTheClient()
    {
        if (!onWindowsPlatform())
            QSKIP("The system's frame is the windows platform's");
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QMainWindow window;
        window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        window.menuBar()->addMenu(QStringLiteral("&Help"));
        window.setCentralWidget(new QWidget);
        ui::fitClient(&window, 5985, 6915);
        ui::FrameEstimates frames;
        ui::centreOnScreen(&window, frames);
        const QMargins estimated = ui::systemFrameMargins(&window);
        QVERIFY(!estimated.isNull());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(ui::systemFrameMargins(&window), estimated);

        // The client: the design's outer size less a classic frame, caption
        // and menu bar (the menu bar is the client's too).
        const QRect client = window.geometry();
        QCOMPARE(client.size(), QSize(px(5985) - 8, px(6915) - 27));
        const QRect outer = client.marginsAdded(estimated);
        const QRect area = screen->availableGeometry();
        const PlacePoint centred =
            centredPlace(area.width(), area.height(), outer.width(), outer.height());
        QVERIFY2(std::abs(outer.left() - area.left() - centred.left) <= 0.5 &&
                     std::abs(outer.top() - area.top() - centred.top) <= 0.5,
                 qPrintable(QStringLiteral("outer %1,%2 on a screen of %3x%4")
                                .arg(outer.left())
                                .arg(outer.top())
                                .arg(area.width())
                                .arg(area.height())));
#ifdef Q_OS_WIN
        // The system's own rectangle of the window, in its pixels.
        const auto hwnd = reinterpret_cast<HWND>(window.winId());
        RECT r;
        QVERIFY(GetWindowRect(hwnd, &r));
        const qreal ratio = window.devicePixelRatioF();
        QCOMPARE(QRect(QPoint(qRound(r.left / ratio), qRound(r.top / ratio)),
                       QPoint(qRound(r.right / ratio) - 1, qRound(r.bottom / ratio) - 1)),
                 outer);
        QVERIFY(!(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_THICKFRAME));
#endif
    }
};

RIVEK_WIDGET_TEST_MAIN(DesignLookTest)
#include "tst_designlook.moc"
