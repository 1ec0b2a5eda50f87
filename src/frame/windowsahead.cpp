// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/windowsahead.h"

#include "frame/exerciseframe.h"

namespace rivek::ui {

WindowsAhead::WindowsAhead(QObject *parent) : QObject(parent)
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(waitMs);
    connect(&m_wait, &QTimer::timeout, this, &WindowsAhead::makeOne);
}

WindowsAhead::~WindowsAhead()
{
    for (auto &[kind, window] : m_ready)
        delete window.data();
}

void WindowsAhead::makeLater(int kind, Make make)
{
    if (const auto ready = m_ready.find(kind); ready != m_ready.end() && ready->second)
        return;
    m_wanted[kind] = std::move(make);
    m_wait.start();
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
    auto wanted = m_wanted.begin();
    const int kind = wanted->first;
    const Make make = std::move(wanted->second);
    m_wanted.erase(wanted);
    delete m_ready[kind].data();
    m_ready[kind] = make();
    if (!m_wanted.empty())
        m_wait.start();
}

} // namespace rivek::ui
