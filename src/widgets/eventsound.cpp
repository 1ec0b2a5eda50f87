// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/eventsound.h"

#include <QApplication>
#include <QGuiApplication>

#include <canberra.h>

namespace rivek::ui {

EventSound::EventSound(QObject *parent, QByteArray eventId, Bell bell)
    : QObject(parent), m_eventId(std::move(eventId)),
      m_appName(QCoreApplication::applicationName().toUtf8()),
      m_appId(QGuiApplication::desktopFileName().toUtf8()),
      m_bell(bell ? std::move(bell) : Bell(&QApplication::beep))
{
    m_worker.setMaxThreadCount(1);
}

EventSound::~EventSound()
{
    // Beeps not yet started are dropped; a sound already playing is cut off.
    m_worker.clear();
    m_worker.waitForDone();
    if (m_context)
        ca_context_destroy(m_context);
}

void EventSound::ring()
{
    m_worker.start([this] { play(); });
}

void EventSound::play()
{
    if (!m_context && !m_unavailable) {
        // Once the library has no way to play, every later beep is the bell
        // at once instead of another attempt to reach a server.
        if (ca_context_create(&m_context) < 0) {
            m_context = nullptr;
            m_unavailable = true;
        } else {
            ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, m_appName.constData(),
                                    CA_PROP_APPLICATION_ID, m_appId.constData(), nullptr);
            if (ca_context_open(m_context) < 0) {
                ca_context_destroy(m_context);
                m_context = nullptr;
                m_unavailable = true;
            }
        }
    }
    if (!m_context) {
        ringBell();
        return;
    }
    ca_proplist *props = nullptr;
    int error = ca_proplist_create(&props);
    if (error == CA_SUCCESS) {
        ca_proplist_sets(props, CA_PROP_EVENT_ID, m_eventId.constData());
        ca_proplist_sets(props, CA_PROP_EVENT_DESCRIPTION, "Beep");
        error = ca_context_play_full(m_context, 0, props, &EventSound::finished, this);
        ca_proplist_destroy(props);
    }
    if (error == CA_ERROR_DISCONNECTED) {
        // The server went away: the next beep connects afresh.
        ca_context_destroy(m_context);
        m_context = nullptr;
    }
    if (error < 0)
        ringBell();
}

void EventSound::finished(ca_context *, quint32, int error, void *self)
{
    // Called on the library's own thread, also for sounds cut off on purpose.
    if (error < 0 && error != CA_ERROR_CANCELED && error != CA_ERROR_DESTROYED)
        static_cast<EventSound *>(self)->ringBell();
}

void EventSound::ringBell()
{
    QMetaObject::invokeMethod(this, [this] { m_bell(); }, Qt::QueuedConnection);
}

} // namespace rivek::ui
