// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/animatedbutton.h"
#include "widgettest.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace rivek;

class AniButtonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void playsOnlyWhileHoveredOrFocused();

private:
    static void hover(QWidget *w, bool in);
};

void AniButtonTest::initTestCase()
{
    widgettest::desktop();
}

void AniButtonTest::hover(QWidget *w, bool in)
{
    if (in) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
}

// The hand moves while the pointer rests on the button, and once round when
// it takes the focus; otherwise no timer runs and the still frame is shown.
// A disabled button never moves.
void AniButtonTest::playsOnlyWhileHoveredOrFocused()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new ui::AnimatedButton;
    auto *elsewhere = new QLineEdit;
    layout->addWidget(elsewhere);
    layout->addWidget(button);
    button->setFrames({QStringLiteral(":/icons/hand1.png"), QStringLiteral(":/icons/hand2.png"),
                       QStringLiteral(":/icons/hand3.png")});
    elsewhere->setFocus();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!button->isAnimating());

    button->setFocus();
    QVERIFY(button->isAnimating());
    QTRY_VERIFY(button->frame() != 0);
    // One cycle, back to the still frame, with the focus still there.
    QTRY_VERIFY(!button->isAnimating());
    QCOMPARE(button->frame(), 0);
    QVERIFY(button->hasFocus());
    elsewhere->setFocus();
    button->setFocus();
    QVERIFY(button->isAnimating());
    elsewhere->setFocus();
    QVERIFY(!button->isAnimating());
    QCOMPARE(button->frame(), 0);

    hover(button, true);
    QVERIFY(button->isAnimating());
    button->setEnabled(false);
    QVERIFY(!button->isAnimating());
    QCOMPARE(button->frame(), 0);
    button->setEnabled(true);
    QVERIFY(button->isAnimating());
    hover(button, false);
    QVERIFY(!button->isAnimating());

    button->setEnabled(false);
    hover(button, true);
    button->setFocus();
    QVERIFY(!button->isAnimating());
}

RIVEK_WIDGET_TEST_MAIN(AniButtonTest)
#include "tst_animatedbutton.moc"
