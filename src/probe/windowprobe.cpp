// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "probe/windowprobe.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#define RIVEK_PROBE_CPU 1
#endif

#if __has_include(<valgrind/callgrind.h>) && __has_include(<unistd.h>)
#include <unistd.h>
#include <valgrind/callgrind.h>
#define RIVEK_PROBE_COUNTS 1
#endif

namespace rivek::ui {

namespace {

long long now()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

QWidget *widgetOf(const QWindow *window)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == window)
            return w;
    }
    return nullptr;
}

// The processor time of the whole process so far, in microseconds: every
// thread's, also of those that have ended.
void sayProcessorTime()
{
#ifdef RIVEK_PROBE_CPU
    rusage used{};
    if (getrusage(RUSAGE_SELF, &used) != 0)
        return;
    const auto us = [](const timeval &t) { return t.tv_sec * 1000000LL + t.tv_usec; };
    std::fprintf(stderr, "probe cpu %lld\n", us(used.ru_utime) + us(used.ru_stime));
    std::fflush(stderr);
#endif
}

void say(const char *what, long long when, const QWidget *window)
{
    // The title last: it may hold blanks.
    std::fprintf(stderr, "probe %s %lld %s %llu %s\n", what, when,
                 window ? window->metaObject()->className() : "-",
                 window ? static_cast<unsigned long long>(window->winId()) : 0ULL,
                 window ? qUtf8Printable(window->windowTitle()) : "");
    std::fflush(stderr);
}

class WindowProbe : public QObject
{
public:
    WindowProbe(QObject *parent, bool endAfterFirstPaint)
        : QObject(parent), m_endAfterFirstPaint(endAfterFirstPaint)
    {
    }

    // The script says on standard input what to count: "count LABEL" from
    // now to the next window's first paint, "zero LABEL" and "dump LABEL" around
    // anything else. Each count is a callgrind dump named LABEL.
    void takeCountsFromInput()
    {
#ifdef RIVEK_PROBE_COUNTS
        auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(input, &QSocketNotifier::activated, this, [this, input] { readCommands(*input); });
        // A key's work ends where the program waits again.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] {
                    if (std::exchange(m_keyHandled, false))
                        say("settled", now(), nullptr);
                });
#endif
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            // A key that is an access key never arrives as a key press, only
            // as a shortcut override; either comes to several receivers.
            keyArrived(*static_cast<QKeyEvent *>(event));
            break;
        case QEvent::KeyRelease:
            m_keyHandled = true;
            break;
        case QEvent::Expose:
            if (watched->isWindowType() && static_cast<QWindow *>(watched)->isExposed()) {
                QWidget *window = widgetOf(static_cast<QWindow *>(watched));
                if (window && firstTime(m_mapped, window)) {
                    say("mapped", now(), window);
                    // Painted before it was shown: on screen with this expose.
                    if (m_painted.contains(window))
                        onScreen(window);
                }
            }
            break;
        case QEvent::Paint:
            if (watched->isWidgetType()) {
                QWidget *window = static_cast<QWidget *>(watched)->window();
                if (firstTime(m_painted, window) && m_mapped.contains(window))
                    onScreen(window);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Kept here, not as properties: a property is looked up by name at
    // every paint of every widget, which would weigh on what is measured.
    bool firstTime(QSet<const QObject *> &seen, QWidget *window)
    {
        if (seen.contains(window))
            return false;
        seen.insert(window);
        connect(window, &QObject::destroyed, this, [&seen](QObject *gone) { seen.remove(gone); });
        return true;
    }

    void keyArrived(const QKeyEvent &key)
    {
        const auto seen = std::pair(key.timestamp(), key.key());
        if (seen == m_lastKey)
            return;
        m_lastKey = seen;
        m_keyHandled = true;
        say("key", now(), nullptr);
    }

    // Painted and shown: the paint is flushed to the screen before the event
    // loop turns again.
    void onScreen(QWidget *window)
    {
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(window)] {
                say("painted", now(), window);
                sayProcessorTime();
                if (!m_countUntilPaint.isEmpty())
                    dump(std::exchange(m_countUntilPaint, {}));
                if (m_endAfterFirstPaint)
                    std::_Exit(0); // no clean-up counted with the paint
            },
            Qt::QueuedConnection);
    }

#ifdef RIVEK_PROBE_COUNTS
    void readCommands(QSocketNotifier &input)
    {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            input.setEnabled(false); // the script has gone
            return;
        }
        m_input.append(chunk, got);
        for (qsizetype end = m_input.indexOf('\n'); end >= 0; end = m_input.indexOf('\n')) {
            const QByteArray line = m_input.left(end).trimmed();
            m_input.remove(0, end + 1);
            const QByteArray label = line.mid(line.indexOf(' ') + 1);
            if (line.startsWith("count ")) {
                m_countUntilPaint = label;
                zero(label);
            } else if (line.startsWith("zero ")) {
                zero(label);
            } else if (line.startsWith("dump ")) {
                dump(label);
            }
        }
    }

    // Said before zeroing, so that the line is not counted.
    void zero(const QByteArray &label)
    {
        std::fprintf(stderr, "probe counting %lld %s\n", now(), label.constData());
        std::fflush(stderr);
        CALLGRIND_ZERO_STATS;
    }
#endif

    void dump(const QByteArray &label)
    {
#ifdef RIVEK_PROBE_COUNTS
        CALLGRIND_DUMP_STATS_AT(label.constData());
#endif
        std::fprintf(stderr, "probe counted %lld %s\n", now(), label.constData());
        std::fflush(stderr);
    }

    bool m_endAfterFirstPaint;
    // A key was pressed or released since the program last waited.
    bool m_keyHandled = false;
    QByteArray m_input;
    QByteArray m_countUntilPaint;
    QSet<const QObject *> m_mapped;
    QSet<const QObject *> m_painted;
    std::pair<quint64, int> m_lastKey{0, 0};
};

} // namespace

void installWindowProbe(QCoreApplication &app)
{
    const QByteArray mode = qgetenv("RIVEK_PROBE");
    if (mode.isEmpty())
        return;
    auto *probe = new WindowProbe(&app, mode == "first-paint");
    if (mode == "counts")
        probe->takeCountsFromInput();
    app.installEventFilter(probe);
}

} // namespace rivek::ui
