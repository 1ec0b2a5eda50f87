// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "probe/windowprobe.h"

#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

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
                if (m_endAfterFirstPaint)
                    std::_Exit(0); // no clean-up counted with the paint
            },
            Qt::QueuedConnection);
    }

    bool m_endAfterFirstPaint;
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
    app.installEventFilter(new WindowProbe(&app, mode == "first-paint"));
}

} // namespace rivek::ui
