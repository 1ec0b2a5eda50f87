// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/backdrop.h"
#include "app/mainmenu.h"
#include "controls/picturebox.h"
#include "controls/picturebutton.h"
#include "platform/keepontop.h"
#include "shared/texts.h"
#include "widgettest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextLayout>
#include <QWindow>

using namespace rivek;
using namespace widgettest;

namespace {

const QString frame1 = QStringLiteral(":/about/emblem1.png");
const QString frame2 = QStringLiteral(":/about/emblem2.png");
const QString frame3 = QStringLiteral(":/about/emblem3.png");

// The About item of the main menu's Help menu.
AboutBox *openFromMenu()
{
    MainMenu *menu = program().showMainMenu();
    menu->findChild<QAction *>(QStringLiteral("About"))->trigger();
    return program().openAboutBox();
}

// Close from the window manager, delivered as the platform does.
void closeFromWindowManager(QWidget *window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(window->windowHandle(), &event);
}

void verifyMenuState(AboutBox *box)
{
    QVERIFY(box && box->isVisible());
    QVERIFY(!box->okButton()->isHidden());
    QVERIFY(box->okButton()->isEnabled());
    QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!box->handOverTimer().isActive());
    QVERIFY(box->emblemTimer().isActive());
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
    void webAddressStaysOnOneLine();
    void startUpBoxKeepsTheFocusOffTheNotebook();
    void windowManagerCloseIsNoWayOut();

private:
    Recorder m_record;
};

void AboutBoxTest::initTestCase()
{
    widgettest::desktop();
    m_record.install();
}

void AboutBoxTest::init()
{
    QVERIFY(!program().aboutBoxClosedOnce());
}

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
    program().startUp();
    QPointer<AboutBox> box = program().openAboutBox();
    QVERIFY(box && box->isVisible());
    QVERIFY(!program().openMainMenu());
    QVERIFY(!program().openBackdrop());
    QCOMPARE(box->windowTitle(), QStringLiteral("  About Rivek!"));
    QVERIFY(ui::isTopmost(box));
    QVERIFY(!(box->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(box->cursor().shape(), Qt::WaitCursor);
    QVERIFY(box->okButton()->isHidden());
    QCOMPARE(box->emblem()->picture(), frame1);

    QString emblemAtMenu;
    qint64 menuAfter = 0;
    connect(&box->handOverTimer(), &QTimer::timeout, this, [&] {
        emblemAtMenu = box->emblem()->picture();
        menuAfter = clock.elapsed();
    });
    QTRY_VERIFY_WITH_TIMEOUT(program().openMainMenu(), 3000);
    QVERIFY2(menuAfter >= 750, qPrintable(QString::number(menuAfter)));
    QCOMPARE(emblemAtMenu, frame2); // one change, at 700 ms
    QVERIFY(program().openBackdrop() && program().openBackdrop()->isVisible());
    QVERIFY(program().openMainMenu()->isVisible());
    QTRY_VERIFY(!box);
    QVERIFY(program().aboutBoxClosedOnce());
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
    if (before)
        program().aboutBoxClosed();
    QPointer<AboutBox> box = openFromMenu();
    verifyMenuState(box);
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(1000);
    QVERIFY(box);
    QVERIFY(program().openMainMenu() && program().openMainMenu()->isVisible());

    QTest::mouseClick(box->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!box);
    QVERIFY(program().aboutBoxClosedOnce());
    QVERIFY(program().openMainMenu());
    // The next opening loads in the menu state by itself.
    program().startUp();
    verifyMenuState(program().openAboutBox());
}

// A second About while the box is open does not load it again.
void AboutBoxTest::choosingAboutAgainOnlyRaisesTheBox()
{
    program().aboutBoxClosed();
    AboutBox *box = openFromMenu();
    QTRY_COMPARE_WITH_TIMEOUT(box->emblem()->picture(), frame2, 2000);
    QCOMPARE(openFromMenu(), box);
    QCOMPARE(box->emblem()->picture(), frame2);
    verifyMenuState(box);
}

// Every 700 ms the emblem takes the next frame's picture, 1, 2, 3, 1; a
// picture that is none of the frames is left alone.
void AboutBoxTest::emblemCyclesByPicture()
{
    program().aboutBoxClosed();
    AboutBox *box = openFromMenu();
    QCOMPARE(box->emblemTimer().interval(), 700);
    QCOMPARE(box->frame(0)->picture(), frame1);
    QVERIFY(box->frame(0)->isHidden() && box->frame(1)->isHidden() && box->frame(2)->isHidden());
    QStringList seen;
    connect(&box->emblemTimer(), &QTimer::timeout, this, [&] { seen << box->emblem()->picture(); });
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 4, 5000);
    QCOMPARE(seen, QStringList({frame2, frame3, frame1, frame2}));

    box->emblem()->setPicture(QStringLiteral(":/about/notebook.png"));
    seen.clear();
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 1, 2000);
    QCOMPARE(seen.front(), QStringLiteral(":/about/notebook.png"));
}

void AboutBoxTest::notebookShowsTheInformation_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<int>("key"); // 0: a click
    QTest::addRow("start-up state, click") << false << 0;
    QTest::addRow("menu state, click") << true << 0;
    QTest::addRow("menu state, Space") << true << int(Qt::Key_Space);
    QTest::addRow("menu state, Enter") << true << int(Qt::Key_Return);
    QTest::addRow("start-up state, keypad Enter") << false << int(Qt::Key_Enter);
}

// Three paragraphs, each opened by five blanks, the address 49 blanks in on
// a line of its own, titled without the caption's leading blanks.
void AboutBoxTest::notebookShowsTheInformation()
{
    QFETCH(bool, fromMenu);
    QFETCH(int, key);
    if (fromMenu)
        program().aboutBoxClosed();
    AboutBox *box = fromMenu ? openFromMenu() : (program().startUp(), program().openAboutBox());
    ui::PictureButton *notebook = box->notebook();
    QCOMPARE(notebook->picture(), QStringLiteral(":/about/notebook.png"));
    QVERIFY(notebook->focusPolicy() & Qt::TabFocus);
    if (key) {
        notebook->setFocus(Qt::TabFocusReason);
        QTest::keyClick(notebook, Qt::Key(key));
    } else {
        QTest::mouseClick(notebook, Qt::LeftButton);
    }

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
    program().startUp();
    QPointer<AboutBox> box = program().openAboutBox();
    bool heldBack = false;
    m_record.whileShown = [&] {
        // A screen reader presses the notebook again under the message,
        // where no mouse click could reach it.
        if (m_record.shown.size() == 1) {
            QAccessibleInterface *notebook = QAccessible::queryAccessibleInterface(box->notebook());
            notebook->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QTest::qWait(1200);
        heldBack = box && !program().openMainMenu();
    };
    box->showInformation();
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    QVERIFY(heldBack);
    QVERIFY(program().openMainMenu());
    QTRY_VERIFY(!box);
    QVERIFY(program().aboutBoxClosedOnce());
}

// However wide the message box lays the information out, the web address is
// never broken inside, as after its "https://".
void AboutBoxTest::webAddressStaysOnOneLine()
{
    program().startUp();
    program().openAboutBox()->showInformation();
    QCOMPARE(m_record.shown.size(), std::size_t(1));
    const QString paragraph = m_record.shown[0].text.split(QStringLiteral("\r\n\r\n")).at(1);
    const qsizetype start = paragraph.indexOf(QStringLiteral("https:"));
    const qsizetype end = paragraph.indexOf(u',', start);
    QVERIFY(start > 0 && end > start);
    QTextLayout layout(paragraph, QApplication::font());
    for (int width = 100; width <= 800; ++width) {
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int lineEnd = line.textStart() + line.textLength();
            QVERIFY2(lineEnd <= start || lineEnd >= end,
                     qPrintable(QStringLiteral("%1 px: %2")
                                    .arg(width)
                                    .arg(paragraph.mid(line.textStart(), line.textLength()))));
        }
    }
}

// Shown at start-up, the box holds the focus itself, so the notebook shows
// no focus ring over the picture; Tab still reaches the notebook.
void AboutBoxTest::startUpBoxKeepsTheFocusOffTheNotebook()
{
    program().startUp();
    AboutBox *box = program().openAboutBox();
    QVERIFY(QTest::qWaitForWindowActive(box));
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(!box->notebook()->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(box->notebook()->hasFocus());
}

// Without a close button, a close from the window manager (Alt+F4) is
// refused in both states.
void AboutBoxTest::windowManagerCloseIsNoWayOut()
{
    program().startUp();
    QPointer<AboutBox> box = program().openAboutBox();
    QVERIFY(box->windowHandle());
    closeFromWindowManager(box);
    QVERIFY(box && box->isVisible());
    QVERIFY(!program().aboutBoxClosedOnce());
    QTRY_VERIFY_WITH_TIMEOUT(!box, 3000); // the timer still hands over

    box = openFromMenu();
    closeFromWindowManager(box);
    QTest::qWait(100);
    QVERIFY(box && box->isVisible());
    // The same close does end an ordinary window.
    closeFromWindowManager(program().openMainMenu());
    QTRY_VERIFY(!program().openMainMenu());
}

RIVEK_WIDGET_TEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
