// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/eventsound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <memory>

using rivek::ui::EventSound;

// Where no sound can be played the beep is still heard, through the bell,
// and the window that beeps never waits for the sound system.
class EventSoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noSoundRingsTheBell_data();
    void noSoundRingsTheBell();
    void goneWithBeepsPending();
};

void EventSoundTest::noSoundRingsTheBell_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<QByteArray>("server");
    QTest::newRow("no sound server")
        << QByteArray("pulse") << QByteArray("unix:/nonexistent/native");
    QTest::newRow("no such driver") << QByteArray("none-such") << QByteArray();
}

void EventSoundTest::noSoundRingsTheBell()
{
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, server);
    // The library reads these when the context is made, at the first beep.
    qputenv("CANBERRA_DRIVER", driver);
    if (server.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", server);

    int bells = 0;
    EventSound sound(nullptr, "bell", [&bells] { ++bells; });
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i)
        sound.ring();
    QVERIFY2(clock.elapsed() < 100, "ring() waited for the sound system");
#if defined(Q_OS_WIN)
    QSKIP("Windows plays its own exclamation sound, with a fallback of its own");
#endif
    QCOMPARE(bells, 0); // rung from the event loop, not inside ring()
    QTRY_COMPARE_WITH_TIMEOUT(bells, 3, 5000);
    QTest::qWait(100);
    QCOMPARE(bells, 3);
}

// Quitting right after a beep: what had not played yet is dropped, and no
// bell reaches an object that is gone.
void EventSoundTest::goneWithBeepsPending()
{
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", "unix:/nonexistent/native");
    auto bells = std::make_shared<int>(0);
    {
        EventSound sound(nullptr, "bell", [bells] { ++*bells; });
        for (int i = 0; i < 20; ++i)
            sound.ring();
    }
    QTest::qWait(200);
    QCOMPARE(*bells, 0);
}

QTEST_MAIN(EventSoundTest)
#include "tst_eventsound.moc"
