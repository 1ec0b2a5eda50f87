// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/windowframe.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace rivek::ui {

namespace {

// Works in the window's own coordinates: an outer left of 100 and an inner left of 104 give a left
// margin of 4. Where Qt knows no frame, both rectangles agree and the margins are null, which the
// callers take as no answer.
QMargins shownFrame(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

// Another shown window's frame: the window manager decorates ours alike.
QMargins frameOfAShownWindow(const QWidget *except)
{
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        // Maximised and full-screen windows are passed over, since their frames can differ from a
        // normal window's.
        if (other == except || !other->isVisible() || other->isMaximized() ||
            other->isFullScreen())
            continue;
        const QMargins margins = shownFrame(other);
        // A shown window without a frame tells nothing about ours, so the search goes on.
        if (!margins.isNull())
            return margins;
    }
    return {};
}

#if QT_CONFIG(xcb)

// xcb hands over replies allocated with malloc, so they must go back through free, not delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 has the server create a name it does not know, so a valid atom is no proof that anyone
    // supports it.
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The length counts 32-bit units, not bytes, and the property stays on the window after the read.
Reply<xcb_get_property_reply_t> property(xcb_connection_t *c, xcb_window_t window,
                                         xcb_atom_t name, uint32_t length)
{
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, name, XCB_ATOM_ANY, 0, length), nullptr));
}

bool supports(xcb_connection_t *c, xcb_window_t root, xcb_atom_t wanted)
{
    const auto supported = property(c, root, atom(c, "_NET_SUPPORTED"), 4096);
    if (!supported || supported->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    // The value length is in bytes, four to an atom: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// Asks the window manager what frame it will give the window (the standard
// request for windows not yet mapped) and waits briefly for the answer.
QMargins requestedFrame(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t *c = x11->connection();
    // winId() creates the native window if there is none yet; the request needs its id before the
    // window is shown.
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (!screen || request == XCB_ATOM_NONE || !supports(c, screen->root, request))
        return {};

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);

    // A window manager that claims the request answers at once; one that
    // does not must not hold the window up for long.
    const QDeadlineTimer deadline(200);
    // The property is read at least once, and the deadline is checked only after a failed read and
    // a 1 ms sleep.
    do {
        const auto answer = property(c, id, extents, 4);
        // Four 32-bit values make 16 bytes; a property not set yet has format 0 and is asked for
        // again.
        if (answer && answer->format == 32 && xcb_get_property_value_length(answer.get()) == 16) {
            const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(answer.get()));
            // left, right, top, bottom
            return {int(v[0]), int(v[2]), int(v[1]), int(v[3])};
        }
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return {};
}

#endif

} // namespace

// Tries the surest source first: the window's real frame, then the window manager's answer, then
// another window's frame. Null margins are left when all fail.
QMargins frameMargins(QWidget *window)
{
    if (window->isVisible())
        return shownFrame(window);
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // An answer of four zeros counts as none here, so another window's frame is tried next.
        const QMargins asked = requestedFrame(window);
        if (!asked.isNull())
            return asked;
    }
#endif
    return frameOfAShownWindow(window);
}

} // namespace rivek::ui
