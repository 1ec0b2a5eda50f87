// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/mainmenu.h"
#include "app/program.h"
#include "controls/picturebox.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "frame/exerciseframe.h"
#include "look/designfont.h"
#include "look/drawings.h"
#include "programwindows.h"
#include "verbdrill/drill.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPixmap>
#include <QSet>
#include <QTest>

using namespace rivek;
using namespace widgettest;

namespace {

// The palette keys the style files its cached pictures under, of every
// control of the window itself (a combo box's list is a window of its own).
QSet<qint64> paletteKeys(const QWidget *window)
{
    QSet<qint64> keys{window->palette().cacheKey()};
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() == window)
            keys.insert(w->palette().cacheKey());
    }
    return keys;
}

void addWindowRows(bool withMainMenu)
{
    QTest::addColumn<Window>("window");
    if (withMainMenu)
        QTest::addRow("main menu") << Window::MainMenu;
    QTest::addRow("exercise 1") << Window::Exercise1;
    QTest::addRow("exercise 2a") << Window::Exercise2a;
    QTest::addRow("exercise 3") << Window::Exercise3;
    QTest::addRow("exercise 4") << Window::Exercise4;
}

void closeAndDelete(QWidget *window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Opening windows costs what they show and no more: no plug-in or library
// for what nothing shows (the pictures are PNGs, so no SVG library either),
// the design fonts by names that are installed, and a window opened again
// drawn with the palettes of the one before, so that what the style cached
// for it is found again.
class LightWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { widgettest::desktop(); }
    void cleanup() { closeAll(); }
    void windowsMapNoPluginOrSoundLibrary();
    void designFontsAreInstalledFamilies_data();
    void designFontsAreInstalledFamilies();
    void reopenedWindowSharesThePalettes_data();
    void reopenedWindowSharesThePalettes();
    void everyShownPictureHasItsRendering_data();
    void everyShownPictureHasItsRendering();
};

void LightWindowsTest::windowsMapNoPluginOrSoundLibrary()
{
    program().startUp();
    program().showAboutFromMenu();
    for (const Window w : {Window::MainMenu, Window::Exercise1, Window::Exercise2a,
                           Window::Exercise3, Window::Exercise4})
        open(w);
    QVERIFY(!ui::programIcon().pixmap(32).isNull());
    QTest::qWait(50);

#if defined(Q_OS_WIN)
    QSKIP("Windows has no /proc/self/maps to read what is mapped");
#endif
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char *unneeded : {"/imageformats/", "/iconengines/", "libcanberra", "libQt6Svg"})
        QVERIFY2(!mapped.contains(unneeded), unneeded);
}

void LightWindowsTest::designFontsAreInstalledFamilies_data()
{
    QTest::addColumn<QString>("design");
    for (const char *family : {"MS Sans Serif", "Arial", "MS Serif", "Times New Roman"})
        QTest::addRow("%s", family) << QString::fromLatin1(family);
}

// A family that is not installed would cost a fallback query at every load.
void LightWindowsTest::designFontsAreInstalledFamilies()
{
    QFETCH(QString, design);
    const QString drawn = ui::designFont(design, 12, true).family();
    QVERIFY2(QFontDatabase::families().contains(drawn), qPrintable(drawn));
    if (QFontDatabase::families().contains(design))
        QCOMPARE(drawn, design);
}

void LightWindowsTest::reopenedWindowSharesThePalettes_data()
{
    addWindowRows(true);
}

void LightWindowsTest::reopenedWindowSharesThePalettes()
{
    QFETCH(Window, window);
    QWidget *first = open(window);
    const QSet<qint64> firstKeys = paletteKeys(first);
    closeAndDelete(first);
    QWidget *second = open(window);
    QCOMPARE(paletteKeys(second), firstKeys);
}

void LightWindowsTest::everyShownPictureHasItsRendering_data()
{
    addWindowRows(true);
}

// A picture shown at a size it has no rendering for is read at its largest
// and scaled down on first showing, and looks less sharp than its SVG. The
// strip's pictures are each shown in every frame as it is stepped through.
void LightWindowsTest::everyShownPictureHasItsRendering()
{
    QFETCH(Window, window);
    QWidget *shown = open(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QStringList missing;
    int checked = 0;
    const auto checkEveryBox = [&] {
        for (const ui::PictureBox *box : shown->findChildren<ui::PictureBox *>()) {
            if (box->picture().isEmpty() || !box->isVisible())
                continue;
            ++checked;
            for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
                const QSize pixels = (QSizeF(box->shownSize()) * scale).toSize();
                if (ui::renderingFor(box->picture(), pixels).isEmpty())
                    missing << QStringLiteral("%1 in %2 at %3x%4")
                                   .arg(box->picture(), box->objectName())
                                   .arg(pixels.width())
                                   .arg(pixels.height());
            }
        }
    };
    // A drill shows its pictures once it runs.
    if (auto *start = shown->findChild<QAbstractButton *>(QStringLiteral("Start")))
        start->click();
    checkEveryBox();
    if (auto *on = shown->findChild<QAbstractButton *>(QStringLiteral("On"))) {
        for (int step = 0; step < 12; ++step) {
            on->click();
            checkEveryBox();
        }
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    // The main menu's pictures are buttons that draw their own, at their size.
    QVERIFY(checked > 0 || window == Window::MainMenu || window == Window::Exercise4);
}

RIVEK_WIDGET_TEST_MAIN(LightWindowsTest)
#include "tst_lightwindows.moc"
