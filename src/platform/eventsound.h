// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QByteArray>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <memory>

struct ca_context;

namespace rivek::ui {

struct SoundLibrary;

// The beep as the desktop's event sound (libcanberra, freedesktop sound
// theme), or the bell where no sound can be played: no sound server, no
// sound in the theme, a failed play. The sound server is only ever talked
// to from a worker thread, so a slow or missing one never holds up the
// windows; the bell rings in the thread this object lives in. The library
// itself is opened at the first beep: a run without one maps none of it.
// Built without the library the beep is the bell; on Windows it is the
// system's exclamation sound.
class EventSound : public QObject
{
    Q_OBJECT

public:
    using Bell = std::function<void()>;
    // eventId names a sound of the theme; bell defaults to QApplication::beep.
    explicit EventSound(QObject *parent = nullptr, QByteArray eventId = "bell", Bell bell = {});
    ~EventSound() override;
    EventSound(const EventSound &) = delete;
    EventSound &operator=(const EventSound &) = delete;

    // Returns at once; the sound (or the bell) follows.
    void ring();

private:
    void play();
    void ringBell();
    static void finished(ca_context *context, quint32 id, int error, void *self);

    const QByteArray m_eventId;
    const QByteArray m_appName;
    const QByteArray m_appId;
    Bell m_bell;
    std::unique_ptr<SoundLibrary> m_library;
    // One thread: the library and the context are opened lazily there and
    // used by it alone.
    QThreadPool m_worker;
    ca_context *m_context = nullptr;
    bool m_unavailable = false;
};

} // namespace rivek::ui
