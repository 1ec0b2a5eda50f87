// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/displayserver.h"

#include <QByteArray>
#include <QList>
#include <QtGui/qtguiglobal.h>

#if !defined(Q_OS_WIN)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace rivek::ui {

#if defined(Q_OS_WIN)

// Every Windows session has its desktop.
bool canShowWindows(const QByteArray &)
{
    return true;
}

QByteArray platformUnlessChosen()
{
    return QByteArrayLiteral("windows:fontengine=freetype");
}

#else

namespace {

bool isSet(const char *name)
{
    return !qgetenv(name).isEmpty();
}

// The display DISPLAY names, by the same connection Qt will make.
bool xServerAnswers()
{
    if (!isSet("DISPLAY"))
        return false;
#if QT_CONFIG(xcb)
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
#else
    return true;
#endif
}

// The compositor's socket, found as libwayland-client finds it: a handed-in
// connection, or WAYLAND_DISPLAY (wayland-0 by default) as a path of its
// own or in XDG_RUNTIME_DIR.
bool waylandCompositorAnswers()
{
    if (isSet("WAYLAND_SOCKET"))
        return true;
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    if (!path.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return false;
        path = runtimeDir + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

} // namespace

bool canShowWindows(const QByteArray &chosen)
{
    // Unchosen, Qt tries Wayland where the session names it, then X11.
    if (chosen.isEmpty()) {
        const bool waylandNamed =
            isSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
        return (waylandNamed && waylandCompositorAnswers()) || xServerAnswers();
    }
    for (const QByteArray &entry : chosen.split(';')) {
        const QByteArray name = entry.split(':').first().trimmed();
        if (name == "xcb") {
            if (xServerAnswers())
                return true;
        } else if (name.startsWith("wayland")) {
            if (waylandCompositorAnswers())
                return true;
        } else if (!name.isEmpty()) {
            return true;
        }
    }
    return false;
}

QByteArray platformUnlessChosen()
{
    return {};
}

#endif

} // namespace rivek::ui
