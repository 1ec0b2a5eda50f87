// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "accentbarfixture.h"
#include "controls/accentbar.h"
#include "controls/accentbaraccessible.h"
#include "controls/answerbox.h"
#include "exercises/drillwindow.h"
#include "widgettest.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace rivek;
using namespace widgettest;
using namespace accentbartest;

namespace {

// The objects under this one that say they have the focus.
int focusedObjects(QAccessibleInterface *node)
{
    int count = node->state().focused ? 1 : 0;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            count += focusedObjects(child);
    }
    return count;
}

} // namespace

// What a screen reader meets in the key hint: named buttons for its letters
// that it can press, and one object with the focus.
class AccentBarAccessTest : public QObject, private AccentBarFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpTestCase(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void oneObjectHasTheFocusInTheBar();
    void screenReaderSeesNamedButtons();
};

// A screen reader meets one object with the focus in the key hint: the
// letter the keyboard is on, told once as the bar gets the focus and once
// for each arrow key; the bar itself never says it has the focus.
void AccentBarAccessTest::oneObjectHasTheFocusInTheBar()
{
    QVERIFY(startDrill());
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_bar);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_drill);
    QCOMPARE(focusedObjects(window), 1);

    child<QPushButton>(m_drill, "Char")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_bar);
    QVERIFY(!bar->state().focused && bar->state().focusable);
    QVERIFY(bar->child(0)->state().focused);
    QCOMPARE(focusedObjects(window), 1);
    // Qt's own news of the bar's focus, as it sends it, goes out as the
    // letter's (Qt passes no news on here without a screen reader: the
    // end-to-end runs see it arrive); other news of the bar is its own.
    QAccessibleEvent news(m_bar, QAccessible::Focus);
    ui::tellBarFocusAsSpot(&news);
    QCOMPARE(news.accessibleInterface(), bar->child(0));
    QAccessibleEvent named(m_bar, QAccessible::NameChanged);
    ui::tellBarFocusAsSpot(&named);
    QCOMPARE(named.accessibleInterface(), bar);

    press(Qt::Key_Right);
    QVERIFY(bar->child(1)->state().focused);
    QCOMPARE(focusedObjects(window), 1);
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), m_answer);
    QCOMPARE(focusedObjects(window), 1);
}

// The bar reads as the hint it was; each of its spots is a button named for
// what it does, at its place on screen, and its press types the letter.
void AccentBarAccessTest::screenReaderSeesNamedButtons()
{
    QVERIFY(startDrill());
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_bar);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StaticText);
    QCOMPARE(bar->text(QAccessible::Name), keyHintText());
    QCOMPARE(bar->childCount(), smallLetters.size());
    for (int spot = 0; spot < bar->childCount(); ++spot) {
        QAccessibleInterface *button = bar->child(spot);
        const QChar letter = smallLetters.at(spot);
        QVERIFY(button && button->isValid());
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), letter == u'-'
                                                      ? QStringLiteral("insert hyphen")
                                                      : QStringLiteral("insert ") + letter);
        QCOMPARE(button->parent(), bar);
        QCOMPARE(bar->indexOfChild(button), spot);
        QVERIFY(bar->rect().contains(button->rect()));
        QCOMPARE(bar->childAt(button->rect().center().x(), button->rect().center().y()), button);
        QVERIFY(!button->state().invisible && button->state().focusable);
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().size(), letter == u'-' ? 1 : 2);
    }

    m_answer->clear();
    bar->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    bar->child(5)->actionInterface()->doAction(ui::insertCapitalAction());
    bar->child(8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_answer->text(), QStringLiteral("öŐ-"));

    m_bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_bar, Qt::Key_Right);
    QCOMPARE(bar->focusChild(), bar->child(1));
    QVERIFY(bar->child(1)->state().focused && !bar->child(0)->state().focused);
    m_drill->toggleChar();
    QVERIFY(bar->child(1)->state().invisible);
}

RIVEK_WIDGET_TEST_MAIN(AccentBarAccessTest)
#include "tst_accentbaraccess.moc"
