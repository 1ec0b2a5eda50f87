// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QByteArray>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace rivek::ui {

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
    // How long the destructor waits for the worker to close the sound
    // server's connection. A server that stopped answering keeps the worker
    // in the library for as long as the library's own time-out; the worker
    // is then left to finish by itself, and the program ends without it.
    static constexpr std::chrono::milliseconds closingWait{1000};

    // eventId names a sound of the theme; bell defaults to QApplication::beep.
    explicit EventSound(QObject *parent = nullptr, QByteArray eventId = "bell", Bell bell = {});
    ~EventSound() override;
    EventSound(const EventSound &) = delete;
    EventSound &operator=(const EventSound &) = delete;

    // Returns at once; the sound (or the bell) follows.
    void ring();

private:
    // What the worker shares with this object; it outlives this object
    // while the worker still runs.
    struct Player;

    void ringBell();

    Bell m_bell;
    std::shared_ptr<Player> m_player;
};

} // namespace rivek::ui
