// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// How much speaking holds up the thread the windows run on: a 5 ms timer
// ticks while the speaker says the lesson's sentences one after the other,
// stopped now and then midway as a learner's key would, and the worst gap
// between ticks is printed, with the time from say() to the first samples
// queued. Needs a sound server (PULSE_SERVER may name a private one).
// Not a test: figures depend on the machine. Usage: speech_stall [SENTENCES]
#include "platform/speaker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using rivek::ui::Speaker;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int sentences = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const QString text = QStringLiteral("Kilenckor Kati és Péter kilép a lakásból. A ház előtt "
                                        "beülnek az autóba, és felmennek a hegyre.");
    Speaker speaker;
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 worstGap = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick)
            worstGap = std::max(worstGap, now - lastTick);
        lastTick = now;
    });
    ticks.start(5);

    int said = 0;
    qint64 askedAt = 0;
    std::vector<double> firstSamples;
    std::function<void()> next;
    next = [&] {
        if (said == sentences) {
            app.quit();
            return;
        }
        ++said;
        askedAt = clock.nsecsElapsed();
        speaker.say(text);
        // Every third sentence is cut off after a second.
        if (said % 3 == 0)
            QTimer::singleShot(1000, &speaker, [&] {
                speaker.stop();
                QTimer::singleShot(50, &app, next);
            });
    };
    QObject::connect(&speaker, &Speaker::started,
                     [&] { firstSamples.push_back((clock.nsecsElapsed() - askedAt) / 1e6); });
    QObject::connect(&speaker, &Speaker::finished, &app,
                     [&] { QTimer::singleShot(50, &app, next); });
    QObject::connect(&speaker, &Speaker::failed, &app, [&](Speaker::Fault) {
        std::fprintf(stderr, "no speech: no voice or no sound output\n");
        app.exit(1);
    });
    QTimer::singleShot(0, &app, next);
    const int code = app.exec();
    if (code != 0)
        return code;
    const double firstTime = firstSamples.empty() ? 0.0 : firstSamples.front();
    std::sort(firstSamples.begin(), firstSamples.end());
    std::printf("sentences: %d\nsay() to the first samples queued: first %.1f ms, median %.1f ms\n"
                "worst gap of a 5 ms timer while speaking: %.1f ms\n",
                said, firstTime, firstSamples.empty() ? 0.0 : firstSamples[firstSamples.size() / 2],
                worstGap / 1e6);
    return 0;
}
