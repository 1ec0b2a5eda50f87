// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/eventsound.h"
#include "widgettest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#if !defined(Q_OS_WIN)
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif
#if defined(__GLIBC__)
#include <pthread.h>
#endif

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
    void goneWhileTheServerIsFrozen();
    void noWorkerRingsTheBell();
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

// A worker thread that cannot start (too little memory for its stack)
// leaves the bell, and the window that beeps goes on.
void EventSoundTest::noWorkerRingsTheBell()
{
#if !defined(__GLIBC__)
    QSKIP("threads are made to fail through glibc's defaults");
#else
    pthread_attr_t saved;
    pthread_attr_t unmakeable;
    QCOMPARE(pthread_getattr_default_np(&saved), 0);
    pthread_attr_init(&unmakeable);
    // More than the whole address space, for every thread made from now on.
    QCOMPARE(pthread_attr_setstacksize(&unmakeable, std::size_t(1) << 47), 0);
    QCOMPARE(pthread_setattr_default_np(&unmakeable), 0);
    int bells = 0;
    {
        EventSound sound(nullptr, "bell", [&bells] { ++bells; });
        sound.ring();
        sound.ring();
        QCOMPARE(pthread_setattr_default_np(&saved), 0);
        QTRY_COMPARE_WITH_TIMEOUT(bells, 2, 5000);
    }
    pthread_attr_destroy(&unmakeable);
    pthread_attr_destroy(&saved);
#endif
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

// A sound server that takes the connection and then never answers, as one
// that hangs or was stopped: the beep waits for it, the end does not.
void EventSoundTest::goneWhileTheServerIsFrozen()
{
#if defined(Q_OS_WIN)
    QSKIP("Windows plays its own exclamation sound");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("native")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(server >= 0);
    const auto closeServer = qScopeGuard([server] { ::close(server); });
    QVERIFY(::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
    QVERIFY(::listen(server, 4) == 0);
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", "unix:" + path);
    // The client library keeps its cookie here, not in the home folder.
    qputenv("PULSE_COOKIE", QFile::encodeName(dir.filePath(QStringLiteral("cookie"))));

    auto sound = std::make_unique<EventSound>(nullptr, "bell", [] {});
    sound->ring();
    pollfd waiting{server, POLLIN, 0};
    QVERIFY2(::poll(&waiting, 1, 10000) == 1, "the beep did not reach the sound server");
    const int client = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
    QVERIFY(client >= 0);
    const auto closeClient = qScopeGuard([client] { ::close(client); });
    // The library's greeting arrives, and stays unanswered.
    pollfd greeting{client, POLLIN, 0};
    QVERIFY(::poll(&greeting, 1, 10000) == 1);

    QElapsedTimer clock;
    clock.start();
    sound.reset();
    // The library's own time-out is far longer; a loaded machine is not.
    QVERIFY2(
        clock.elapsed() < 10000,
        qPrintable(
            QStringLiteral("the end waited %1 ms for the frozen server").arg(clock.elapsed())));
#endif
}

RIVEK_WIDGET_TEST_MAIN(EventSoundTest)
#include "tst_eventsound.moc"
