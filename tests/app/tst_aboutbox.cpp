// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/alap.h"
#include "app/hatter.h"
#include "app/ontop.h"
#include "app/picturebox.h"
#include "app/sobre.h"
#include "app/ui.h"
#include "app/windows.h"
#include "shared/globals.h"
#include "widgettest.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWindow>

using namespace rivek;
using namespace widgettest;

namespace {

const QString frame1 = QStringLiteral(":/about/emblem1.svg");
const QString frame2 = QStringLiteral(":/about/emblem2.svg");
const QString frame3 = QStringLiteral(":/about/emblem3.svg");

// The About item of the main menu's Help menu.
sobre *openFromMenu()
{
    alap *menu = windows::showAlap();
    menu->findChild<QAction *>(QStringLiteral("mnuabout"))->trigger();
    return windows::openSobre();
}

// Close from the window manager, delivered as the platform does.
void closeFromWindowManager(QWidget *window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(window->windowHandle(), &event);
}

void verifyMenuState(sobre *box)
{
    QVERIFY(box && box->isVisible());
    QVERIFY(!box->command1()->isHidden());
    QVERIFY(box->command1()->isEnabled());
    QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!box->timer1().isActive());
    QVERIFY(box->timer2().isActive());
}

} // namespace

class AboutBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startUpShowsTheBoxThenTheMenu();
    void menuStateWaitsForOk_data();
    void menuStateWaitsForOk();
    void choosingAboutAgainOnlyRaisesTheBox();
    void emblemCyclesByPicture();
    void notebookShowsTheInformation_data();
    void notebookShowsTheInformation();
    void informationDuringStartUpHoldsTheMenuBack();
    void windowManagerCloseIsNoWayOut();

private:
    Recorder m_record;
};

void AboutBoxTest::initTestCase()
{
    ui::initialise();
    m_record.install();
}

void AboutBoxTest::init() { splashdone = 0; }

void AboutBoxTest::cleanup()
{
    closeAll();
    m_record.clear();
}

// The program starts with the box alone, topmost, with an hourglass and no
// OK; 800 ms later the menu and the background come and the box is gone.
void AboutBoxTest::startUpShowsTheBoxThenTheMenu()
{
    QElapsedTimer clock;
    clock.start();
    windows::startUp();
    QPointer<sobre> box = windows::openSobre();
    QVERIFY(box && box->isVisible());
    QVERIFY(!windows::openAlap());
    QVERIFY(!windows::openHatter());
    QCOMPARE(box->windowTitle(), QStringLiteral("  About Rivek!"));
    QVERIFY(ui::isTopmost(box));
    QVERIFY(!(box->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(box->cursor().shape(), Qt::WaitCursor);
    QVERIFY(box->command1()->isHidden());
    QCOMPARE(box->emblem()->picture(), frame1);

    QString emblemAtMenu;
    qint64 menuAfter = 0;
    connect(&box->timer1(), &QTimer::timeout, this, [&] {
        emblemAtMenu = box->emblem()->picture();
        menuAfter = clock.elapsed();
    });
    QTRY_VERIFY_WITH_TIMEOUT(windows::openAlap(), 3000);
    QVERIFY2(menuAfter >= 750, qPrintable(QString::number(menuAfter)));
    QCOMPARE(emblemAtMenu, frame2); // one change, at 700 ms
    QVERIFY(windows::openHatter() && windows::openHatter()->isVisible());
    QVERIFY(windows::openAlap()->isVisible());
    QTRY_VERIFY(!box);
    QCOMPARE(splashdone, 1);
}

void AboutBoxTest::menuStateWaitsForOk_data()
{
    QTest::addColumn<int>("before");
    QTest::addRow("after the start-up box") << 1;
    QTest::addRow("box never closed yet") << 0;
}

// From a Help menu the box shows OK and the default pointer and stays,
// beside the menu, until OK closes it.
void AboutBoxTest::menuStateWaitsForOk()
{
    QFETCH(int, before);
    splashdone = before;
    QPointer<sobre> box = openFromMenu();
    verifyMenuState(box);
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(1000);
    QVERIFY(box);
    QVERIFY(windows::openAlap() && windows::openAlap()->isVisible());

    QTest::mouseClick(box->command1(), Qt::LeftButton);
    QTRY_VERIFY(!box);
    QCOMPARE(splashdone, 1);
    QVERIFY(windows::openAlap());
    // The next opening loads in the menu state by itself.
    windows::startUp();
    verifyMenuState(windows::openSobre());
}

// A second About while the box is open does not load it again.
void AboutBoxTest::choosingAboutAgainOnlyRaisesTheBox()
{
    splashdone = 1;
    sobre *box = openFromMenu();
    QTRY_COMPARE_WITH_TIMEOUT(box->emblem()->picture(), frame2, 2000);
    QCOMPARE(openFromMenu(), box);
    QCOMPARE(box->emblem()->picture(), frame2);
    verifyMenuState(box);
}

// Every 700 ms the emblem takes the next frame's picture, 1, 2, 3, 1; a
// picture that is none of the frames is left alone.
void AboutBoxTest::emblemCyclesByPicture()
{
    splashdone = 1;
    sobre *box = openFromMenu();
    QCOMPARE(box->timer2().interval(), 700);
    QCOMPARE(box->frame(0)->picture(), frame1);
    QVERIFY(box->frame(0)->isHidden() && box->frame(1)->isHidden() && box->frame(2)->isHidden());
    QStringList seen;
    connect(&box->timer2(), &QTimer::timeout, this, [&] { seen << box->emblem()->picture(); });
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 4, 5000);
    QCOMPARE(seen, QStringList({frame2, frame3, frame1, frame2}));

    box->emblem()->setPicture(QStringLiteral(":/about/notebook.svg"));
    seen.clear();
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 1, 2000);
    QCOMPARE(seen.front(), QStringLiteral(":/about/notebook.svg"));
}

void AboutBoxTest::notebookShowsTheInformation_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addRow("start-up state") << false;
    QTest::addRow("menu state") << true;
}

// Three paragraphs, each opened by five blanks, the address 49 blanks in on
// a line of its own, titled without the caption's leading blanks.
void AboutBoxTest::notebookShowsTheInformation()
{
    QFETCH(bool, fromMenu);
    crlf.clear(); // at start-up the menu has not built it yet
    if (fromMenu)
        splashdone = 1;
    sobre *box = fromMenu ? openFromMenu() : (windows::startUp(), windows::openSobre());
    auto *notebook = box->findChild<ui::PictureBox *>(QStringLiteral("Image2"));
    QCOMPARE(notebook->picture(), QStringLiteral(":/about/notebook.svg"));
    QTest::mouseClick(notebook, Qt::LeftButton);

    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QCOMPARE(m_record.shown[0].icon, MessageIcon::Information);
    QCOMPARE(m_record.shown[0].title, QStringLiteral("About Rivek!"));
    const QStringList paragraphs = m_record.shown[0].text.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 3);
    for (const QString &p : paragraphs)
        QVERIFY2(p.startsWith(QString(5, u' ')) && p.at(5) != u' ', qPrintable(p));
    const QStringList last = paragraphs[2].split(QStringLiteral("\r\n"));
    QCOMPARE(last.size(), 2);
    QVERIFY(last[1].startsWith(QString(49, u' ')) && last[1].at(49) != u' ');
    QVERIFY(last[1].trimmed().endsWith(QStringLiteral("@example.org")));
    QVERIFY(paragraphs[1].contains(QStringLiteral("example.org")));
}

// A modal message over the start-up box keeps the box alive; the menu comes
// once the message is closed.
void AboutBoxTest::informationDuringStartUpHoldsTheMenuBack()
{
    windows::startUp();
    QPointer<sobre> box = windows::openSobre();
    bool heldBack = false;
    m_record.whileShown = [&] {
        QTest::qWait(1200);
        heldBack = box && !windows::openAlap();
    };
    box->showInformation();
    QVERIFY(heldBack);
    QVERIFY(windows::openAlap());
    QTRY_VERIFY(!box);
    QCOMPARE(splashdone, 1);
}

// Without a close button, a close from the window manager (Alt+F4) is
// refused in both states.
void AboutBoxTest::windowManagerCloseIsNoWayOut()
{
    windows::startUp();
    QPointer<sobre> box = windows::openSobre();
    QVERIFY(box->windowHandle());
    closeFromWindowManager(box);
    QVERIFY(box && box->isVisible());
    QCOMPARE(splashdone, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!box, 3000); // the timer still hands over

    box = openFromMenu();
    closeFromWindowManager(box);
    QTest::qWait(100);
    QVERIFY(box && box->isVisible());
    // The same close does end an ordinary window.
    closeFromWindowManager(windows::openAlap());
    QTRY_VERIFY(!windows::openAlap());
}

QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
