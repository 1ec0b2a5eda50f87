// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/answerbox.h"
#include "widgettest.h"

#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWindow>
#include <vector>

using namespace rivek;

namespace {

struct SeenKey
{
    QEvent::Type type;
    QString text;
    int key;
    quint32 symbol;
};

// Stands where Qt's accessibility bridge stands: an event filter on the
// application, put in front of every other, that hands each key the window
// system sends to the screen reader before the program has it.
class KeyListener : public QObject
{
public:
    KeyListener() { qApp->installEventFilter(this); }
    ~KeyListener() override { qApp->removeEventFilter(this); }
    std::vector<SeenKey> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The bridge takes the key as it comes to the window, and lets the
        // window have it after the screen reader has.
        if (qobject_cast<QWindow *>(watched) && event->spontaneous() &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
            const auto *key = static_cast<QKeyEvent *>(event);
            seen.push_back({event->type(), key->text(), key->key(), key->nativeVirtualKey()});
        }
        return false;
    }
};

enum class Target
{
    MappedBox,
    LockedBox,
    UnmappedBox,
    Button
};

} // namespace

Q_DECLARE_METATYPE(Target)

class TypedLettersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyReachesEveryListenerAsItsLetter_data();
    void keyReachesEveryListenerAsItsLetter();
};

void TypedLettersTest::keyReachesEveryListenerAsItsLetter_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<int>("heardKey");
    QTest::addColumn<quint32>("heardSymbol");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    QTest::addRow("apostrophe, á") << Target::MappedBox << "'" << int(Qt::Key_Apostrophe) << none
                                   << "á" << int(Qt::Key_Aacute) << quint32(0xe1);
    QTest::addRow("Shift+apostrophe, Á") << Target::MappedBox << "\"" << int(Qt::Key_QuoteDbl)
                                         << shift << "Á" << int(Qt::Key_Aacute) << quint32(0xc1);
    QTest::addRow("[, ő") << Target::MappedBox << "[" << int(Qt::Key_BracketLeft) << none << "ő"
                          << 0x150 << quint32(0x1f5);
    QTest::addRow("Shift+backslash, Ű")
        << Target::MappedBox << "|" << int(Qt::Key_Bar) << shift << "Ű" << 0x170 << quint32(0x1db);
    QTest::addRow("minus, ü") << Target::MappedBox << "-" << int(Qt::Key_Minus) << none << "ü"
                              << int(Qt::Key_Udiaeresis) << quint32(0xfc);
    QTest::addRow("a letter stays") << Target::MappedBox << "k" << int(Qt::Key_K) << none << "k"
                                    << int(Qt::Key_K) << quint32('k');
    QTest::addRow("Ctrl+apostrophe stays") << Target::MappedBox << "'" << int(Qt::Key_Apostrophe)
                                           << Qt::KeyboardModifiers(Qt::ControlModifier) << "'"
                                           << int(Qt::Key_Apostrophe) << quint32('\'');
    QTest::addRow("keypad plus stays")
        << Target::MappedBox << "+" << int(Qt::Key_Plus)
        << Qt::KeyboardModifiers(Qt::KeypadModifier) << "+" << int(Qt::Key_Plus) << quint32('+');
    QTest::addRow("keypad minus stays")
        << Target::MappedBox << "-" << int(Qt::Key_Minus)
        << Qt::KeyboardModifiers(Qt::KeypadModifier) << "-" << int(Qt::Key_Minus) << quint32('-');
    QTest::addRow("solved gap: apostrophe stays")
        << Target::LockedBox << "'" << int(Qt::Key_Apostrophe) << none << "'"
        << int(Qt::Key_Apostrophe) << quint32('\'');
    QTest::addRow("box without the key map")
        << Target::UnmappedBox << "'" << int(Qt::Key_Apostrophe) << none << "'"
        << int(Qt::Key_Apostrophe) << quint32('\'');
    QTest::addRow("button") << Target::Button << "=" << int(Qt::Key_Equal) << none << "="
                            << int(Qt::Key_Equal) << quint32('=');
}

// A key comes from the window system to the window, and a listener in front
// of the program's own (the screen reader's key echo) hears it: in a box
// with the key map, press and release carry the letter that goes in, and
// the letter goes in once. Elsewhere the key is heard as it was typed.
void TypedLettersTest::keyReachesEveryListenerAsItsLetter()
{
    QFETCH(Target, target);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, heard);
    QFETCH(int, heardKey);
    QFETCH(quint32, heardSymbol);
    QWidget window;
    auto *box = new ui::AnswerBox(&window);
    auto *button = new QPushButton(QStringLiteral("Next"), &window);
    box->setGeometry(0, 0, 200, 30);
    button->setGeometry(0, 40, 200, 30);
    box->setReadOnly(target == Target::LockedBox);
    box->setKeyMapped(target != Target::UnmappedBox);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    (target == Target::Button ? static_cast<QWidget *>(button) : box)->setFocus();
    KeyListener listener;

    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, 0, typed.at(0).unicode(), 0, typed);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::instance()->notify(window.windowHandle(), &event);
    }
#ifdef Q_OS_WIN
    // There the key's native code is the key's own, not a symbol: it stays.
    heardSymbol = typed.at(0).unicode();
#endif
    QCOMPARE(listener.seen.size(), std::size_t(2));
    for (const SeenKey &seen : listener.seen) {
        QCOMPARE(seen.text, heard);
        QCOMPARE(seen.key, heardKey);
        QCOMPARE(seen.symbol, heardSymbol);
    }
    const bool typesInto = target == Target::MappedBox || target == Target::UnmappedBox;
    QCOMPARE(box->text(), typesInto && modifiers != Qt::ControlModifier ? heard : QString());
}

RIVEK_WIDGET_TEST_MAIN(TypedLettersTest)

#include "tst_typedletters.moc"
