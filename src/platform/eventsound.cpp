// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/eventsound.h"

#include <QApplication>
#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(RIVEK_WITH_CANBERRA)
#define RIVEK_SOUND_WORKER
#include "platform/openedlibrary.h"

#include <canberra.h>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#endif

namespace rivek::ui {

#if defined(RIVEK_SOUND_WORKER)
namespace {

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
            return findCall(library, call, name);
        };
        return find(contextCreate, "ca_context_create") &&
               find(changeProps, "ca_context_change_props") && find(open, "ca_context_open") &&
               find(playFull, "ca_context_play_full") && find(destroy, "ca_context_destroy") &&
               find(proplistCreate, "ca_proplist_create") &&
               find(proplistSets, "ca_proplist_sets") &&
               find(proplistDestroy, "ca_proplist_destroy");
    }
};

} // namespace

// The worker thread and what it shares with its EventSound. The thread holds
// this too, so that a worker stuck in the library after its EventSound is
// gone still has all it uses.
struct EventSound::Player
{
    Player(EventSound *owner, QByteArray eventId)
        : owner(owner), eventId(std::move(eventId)),
          appName(QCoreApplication::applicationName().toUtf8()),
          appId(QGuiApplication::desktopFileName().toUtf8())
    {
    }

    // The worker's loop: beeps one after the other until closing.
    void work();
    void play();
    // The bell, while the EventSound is there to ring it.
    void bell();
    static void finished(ca_context *context, quint32 id, int error, void *player);

    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by mutex.
    EventSound *owner;
    int pending = 0;
    bool closing = false;
    bool closed = false;

    // The EventSound's: joined at its end, or let go while stuck.
    std::thread thread;

    // The worker's alone.
    const QByteArray eventId;
    const QByteArray appName;
    const QByteArray appId;
    SoundLibrary library;
    ca_context *context = nullptr;
    bool unavailable = false;
};

void EventSound::Player::work()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return pending > 0 || closing; });
        if (closing)
            break;
        --pending;
        lock.unlock();
        play();
        lock.lock();
    }
    lock.unlock();
    // A sound still playing is cut off.
    if (context)
        library.destroy(context);
    context = nullptr;
    lock.lock();
    closed = true;
    changed.notify_all();
}

void EventSound::Player::play()
{
    if (!context && !unavailable && !library.load())
        unavailable = true;
    if (!context && !unavailable) {
        // Once the library has no way to play, every later beep is the bell
        // at once instead of another attempt to reach a server.
        if (library.contextCreate(&context) < 0) {
            context = nullptr;
            unavailable = true;
        } else {
            library.changeProps(context, CA_PROP_APPLICATION_NAME, appName.constData(),
                                CA_PROP_APPLICATION_ID, appId.constData(), nullptr);
            if (library.open(context) < 0) {
                library.destroy(context);
                context = nullptr;
                unavailable = true;
            }
        }
    }
    if (!context) {
        bell();
        return;
    }
    ca_proplist *props = nullptr;
    int error = library.proplistCreate(&props);
    if (error == CA_SUCCESS) {
        library.proplistSets(props, CA_PROP_EVENT_ID, eventId.constData());
        library.proplistSets(props, CA_PROP_EVENT_DESCRIPTION, "Beep");
        error = library.playFull(context, 0, props, &Player::finished, this);
        library.proplistDestroy(props);
    }
    if (error == CA_ERROR_DISCONNECTED) {
        // The server went away: the next beep connects afresh.
        library.destroy(context);
        context = nullptr;
    }
    if (error < 0)
        bell();
}

void EventSound::Player::bell()
{
    const std::lock_guard lock(mutex);
    if (owner)
        owner->ringBell();
}

void EventSound::Player::finished(ca_context *, quint32, int error, void *player)
{
    // Called on the library's own thread, also for sounds cut off on purpose;
    // the context goes before the Player does.
    if (error < 0 && error != CA_ERROR_CANCELED && error != CA_ERROR_DESTROYED)
        static_cast<Player *>(player)->bell();
}
#else
// Nothing to run: the beep is the system's own sound, or the bell.
struct EventSound::Player
{
};
#endif

EventSound::EventSound(QObject *parent, QByteArray eventId, Bell bell)
    : QObject(parent), m_bell(bell ? std::move(bell) : Bell(&QApplication::beep))
{
#if defined(RIVEK_SOUND_WORKER)
    m_player = std::make_shared<Player>(this, std::move(eventId));
#else
    Q_UNUSED(eventId);
#endif
}

EventSound::~EventSound()
{
#if defined(RIVEK_SOUND_WORKER)
    if (!m_player->thread.joinable())
        return;
    // Beeps not yet started are dropped. The worker closes the connection;
    // one held in the library by a server that does not answer is not
    // waited for beyond closingWait.
    std::unique_lock lock(m_player->mutex);
    m_player->owner = nullptr;
    m_player->pending = 0;
    m_player->closing = true;
    m_player->changed.notify_all();
    const bool closed =
        m_player->changed.wait_for(lock, closingWait, [this] { return m_player->closed; });
    lock.unlock();
    if (closed)
        m_player->thread.join();
    else
        m_player->thread.detach();
#endif
}

void EventSound::ring()
{
#if defined(Q_OS_WIN)
    // Windows plays its exclamation sound without holding the caller up.
    if (!MessageBeep(MB_ICONEXCLAMATION))
        ringBell();
#elif defined(RIVEK_SOUND_WORKER)
    if (!m_player->thread.joinable()) {
        try {
            m_player->thread = std::thread([player = m_player] { player->work(); });
        } catch (const std::system_error &) {
            ringBell();
            return;
        }
    }
    const std::lock_guard lock(m_player->mutex);
    ++m_player->pending;
    m_player->changed.notify_all();
#else
    ringBell();
#endif
}

void EventSound::ringBell()
{
    QMetaObject::invokeMethod(
        this, [this] { m_bell(); }, Qt::QueuedConnection);
}

} // namespace rivek::ui
