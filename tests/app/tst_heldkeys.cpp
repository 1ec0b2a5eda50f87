// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "exercises/drillwindow.h"
#include "widgettest.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>
#include <utility>

using namespace rivek;
using namespace widgettest;

namespace {

// Does what Qt's bridge to a screen reader does with every key while the
// reader runs: holds it, and hands the program a copy once the reader has
// answered, to the object the key first came to. On a busy machine that is
// after the access key the Alt belonged to has acted.
class ScreenReaderBridge : public QObject
{
public:
    ScreenReaderBridge() { QCoreApplication::instance()->installEventFilter(this); }
    ~ScreenReaderBridge() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto &[target, key] : m_held)
            delete key;
    }

    void handBack()
    {
        for (auto &[target, key] : std::exchange(m_held, {})) {
            if (target)
                QCoreApplication::postEvent(target, key);
            else
                delete key;
        }
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Copied as the bridge copies it: the modifiers as the event reports them.
        m_held.append(
            {target, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                   key->isAutoRepeat(), key->count())});
        return true;
    }

private:
    QList<std::pair<QPointer<QObject>, QKeyEvent *>> m_held;
};

// Alt with a key as the X server sends them: Alt down, the key down, then
// both up in the order pressed, each with the modifiers held before it.
void pressWithAlt(QWindow *window, Qt::Key key)
{
    const QString text = key == Qt::Key_Alt ? QString() : QKeySequence(key).toString().toLower();
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    if (key != Qt::Key_Alt)
        qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::AltModifier, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    if (key != Qt::Key_Alt)
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

enum class After
{
    OptionsMenuOpen,
    NoMenuOpen,
    AnswerBoxFocused,
    MenuBarFocused
};

} // namespace

Q_DECLARE_METATYPE(After)

// Keys a screen reader held and handed back late act once, as without it.
class HeldKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void heldAltActsOnce_data();
    void heldAltActsOnce();
};

void HeldKeysTest::initTestCase()
{
    widgettest::desktop();
    QAccessible::setActive(true); // as when a screen reader starts
}

void HeldKeysTest::cleanup()
{
    closeAll();
}

void HeldKeysTest::heldAltActsOnce_data()
{
    QTest::addColumn<Qt::Key>("before");  // pressed with Alt first
    QTest::addColumn<bool>("beforeHeld"); // that too held by the reader
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<After>("after");
    QTest::addRow("Alt+O: the Options menu stays open")
        << Qt::Key_unknown << false << Qt::Key_O << After::OptionsMenuOpen;
    QTest::addRow("Alt+2 after a Start before the reader ran: the answer box keeps the focus")
        << Qt::Key_S << false << Qt::Key_2 << After::AnswerBoxFocused;
    QTest::addRow("Alt alone: the menu bar takes the focus and keeps it")
        << Qt::Key_unknown << false << Qt::Key_Alt << After::MenuBarFocused;
    QTest::addRow("Alt alone in the menu Alt+O opened: the menu closes")
        << Qt::Key_O << true << Qt::Key_Alt << After::NoMenuOpen;
}

void HeldKeysTest::heldAltActsOnce()
{
    QFETCH(Qt::Key, before);
    QFETCH(bool, beforeHeld);
    QFETCH(Qt::Key, key);
    QFETCH(After, after);
    DrillWindow *window = program().showDrill(DrillExercise::VerbForms);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *answer = child<QWidget>(window, QStringLiteral("Answer"));

    if (before != Qt::Key_unknown && !beforeHeld)
        pressWithAlt(window->windowHandle(), before);
    ScreenReaderBridge bridge;
    if (before != Qt::Key_unknown && beforeHeld) {
        pressWithAlt(window->windowHandle(), before);
        bridge.handBack();
    }
    pressWithAlt(window->windowHandle(), key);
    bridge.handBack();

    switch (after) {
    case After::OptionsMenuOpen:
        QCOMPARE(QApplication::activePopupWidget(),
                 child<QMenu>(window, QStringLiteral("OptionsMenu")));
        QApplication::activePopupWidget()->close();
        break;
    case After::NoMenuOpen:
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        break;
    case After::AnswerBoxFocused:
        QCOMPARE(QApplication::focusWidget(), answer);
        break;
    case After::MenuBarFocused:
        QCOMPARE(QApplication::focusWidget(), window->menuBar());
        break;
    }
}

RIVEK_WIDGET_TEST_MAIN(HeldKeysTest)
#include "tst_heldkeys.moc"
