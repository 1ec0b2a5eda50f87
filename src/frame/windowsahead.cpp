// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/windowsahead.h"

#include "frame/exerciseframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace rivek::ui {

WindowsAhead::WindowsAhead(QObject *parent) : QObject(parent)
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &WindowsAhead::makeOne);
    QCoreApplication::instance()->installEventFilter(this);
    // A window is centred on the screen as it is made.
    const auto follow = [this](QScreen *screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &WindowsAhead::makeAllAgain);
    };
    for (QScreen *screen : QGuiApplication::screens())
        follow(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, follow](QScreen *screen) {
        follow(screen);
        makeAllAgain();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &WindowsAhead::makeAllAgain);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &WindowsAhead::makeAllAgain);
}

WindowsAhead::~WindowsAhead()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    for (auto &[kind, window] : m_ready)
        delete window.data();
}

void WindowsAhead::makeLater(int kind, Make make)
{
    m_makers[kind] = std::move(make);
    if (const auto ready = m_ready.find(kind); ready != m_ready.end() && ready->second)
        return;
    m_wanted.insert(kind);
    m_wait.start(waitMs);
}

ExerciseFrame *WindowsAhead::take(int kind)
{
    const auto ready = m_ready.find(kind);
    if (ready == m_ready.end())
        return nullptr;
    ExerciseFrame *window = ready->second;
    m_ready.erase(ready);
    // A window closed while it waited (everything closed at the end) is no use.
    return window && !window->isLeaving() ? window : nullptr;
}

void WindowsAhead::makeNow()
{
    m_wait.stop();
    while (!m_wanted.empty())
        makeOne();
}

// One window a turn, so that a key coming meanwhile waits for one at most.
void WindowsAhead::makeOne()
{
    if (m_wanted.empty())
        return;
    const int kind = *m_wanted.begin();
    m_wanted.erase(m_wanted.begin());
    delete m_ready[kind].data();
    ExerciseFrame *window = m_makers.at(kind)();
    // Letters and pictures drawn once stay drawn: only the first of a kind.
    window->prepareShow(m_paintedAhead.insert(kind).second);
    m_ready[kind] = window;
    // The next on the next turn of the event loop: what came meanwhile goes first.
    if (!m_wanted.empty())
        m_wait.start(0);
}

bool WindowsAhead::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A learner at the keys is not waiting: nothing is made under their hands.
    if (m_wait.isActive() &&
        (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Wheel))
        m_wait.start(waitMs);
    // A window made before the desktop's colours or fonts changed would open
    // in the old ones: it is made again.
    if (watched == QCoreApplication::instance() &&
        (type == QEvent::ApplicationPaletteChange || type == QEvent::ApplicationFontChange))
        makeAllAgain();
    return QObject::eventFilter(watched, event);
}

void WindowsAhead::makeAllAgain()
{
    for (auto &[kind, window] : m_ready) {
        delete window.data();
        m_wanted.insert(kind);
    }
    m_ready.clear();
    if (!m_wanted.empty())
        m_wait.start(waitMs);
}

} // namespace rivek::ui
