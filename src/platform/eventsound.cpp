// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/eventsound.h"

#include <QApplication>
#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(RIVEK_WITH_CANBERRA)
#include <QLibrary>

#include <canberra.h>
#include <type_traits>
#endif

namespace rivek::ui {

#if defined(RIVEK_WITH_CANBERRA)
// The few calls of libcanberra the beep makes, looked up when it is opened.
struct SoundLibrary
{
    QLibrary library{QStringLiteral("canberra"), 0};
    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play_full) playFull = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_proplist_create) proplistCreate = nullptr;
    decltype(&ca_proplist_sets) proplistSets = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy = nullptr;

    // False when the library or one of its calls is missing.
    bool load()
    {
        if (proplistDestroy)
            return true;
        if (!library.load())
            return false;
        const auto find = [this](auto &call, const char *name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(library.resolve(name));
            return call != nullptr;
        };
        return find(contextCreate, "ca_context_create") &&
               find(changeProps, "ca_context_change_props") && find(open, "ca_context_open") &&
               find(playFull, "ca_context_play_full") && find(destroy, "ca_context_destroy") &&
               find(proplistCreate, "ca_proplist_create") &&
               find(proplistSets, "ca_proplist_sets") &&
               find(proplistDestroy, "ca_proplist_destroy");
    }
};
#else
// Nothing to open: the beep is the system's own sound, or the bell.
struct SoundLibrary
{
};
#endif

EventSound::EventSound(QObject *parent, QByteArray eventId, Bell bell)
    : QObject(parent), m_eventId(std::move(eventId)),
      m_appName(QCoreApplication::applicationName().toUtf8()),
      m_appId(QGuiApplication::desktopFileName().toUtf8()),
      m_bell(bell ? std::move(bell) : Bell(&QApplication::beep)),
      m_library(std::make_unique<SoundLibrary>())
{
    m_worker.setMaxThreadCount(1);
}

EventSound::~EventSound()
{
    // Beeps not yet started are dropped; a sound already playing is cut off.
    m_worker.clear();
    m_worker.waitForDone();
#if defined(RIVEK_WITH_CANBERRA)
    if (m_context)
        m_library->destroy(m_context);
#endif
}

void EventSound::ring()
{
#if defined(Q_OS_WIN)
    // Windows plays its exclamation sound without holding the caller up.
    if (!MessageBeep(MB_ICONEXCLAMATION))
        ringBell();
#elif defined(RIVEK_WITH_CANBERRA)
    m_worker.start([this] { play(); });
#else
    ringBell();
#endif
}

#if defined(RIVEK_WITH_CANBERRA)
void EventSound::play()
{
    if (!m_context && !m_unavailable && !m_library->load())
        m_unavailable = true;
    if (!m_context && !m_unavailable) {
        // Once the library has no way to play, every later beep is the bell
        // at once instead of another attempt to reach a server.
        if (m_library->contextCreate(&m_context) < 0) {
            m_context = nullptr;
            m_unavailable = true;
        } else {
            m_library->changeProps(m_context, CA_PROP_APPLICATION_NAME, m_appName.constData(),
                                   CA_PROP_APPLICATION_ID, m_appId.constData(), nullptr);
            if (m_library->open(m_context) < 0) {
                m_library->destroy(m_context);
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
    int error = m_library->proplistCreate(&props);
    if (error == CA_SUCCESS) {
        m_library->proplistSets(props, CA_PROP_EVENT_ID, m_eventId.constData());
        m_library->proplistSets(props, CA_PROP_EVENT_DESCRIPTION, "Beep");
        error = m_library->playFull(m_context, 0, props, &EventSound::finished, this);
        m_library->proplistDestroy(props);
    }
    if (error == CA_ERROR_DISCONNECTED) {
        // The server went away: the next beep connects afresh.
        m_library->destroy(m_context);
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
#endif

void EventSound::ringBell()
{
    QMetaObject::invokeMethod(
        this, [this] { m_bell(); }, Qt::QueuedConnection);
}

} // namespace rivek::ui
