// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/framemargins.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QThread>
#include <QWidget>

#if QT_CONFIG(xcb)
#include "platform/xcbreply.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace rivek::ui {

namespace {

QMargins shownFrame(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Another shown window's frame: the window manager decorates ours alike.
QMargins frameOfAShownWindow(const QWidget *except)
{
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == except || !other->isVisible() || other->isMaximized() || other->isFullScreen())
            continue;
        const QMargins margins = shownFrame(other);
        if (!margins.isNull())
            return margins;
    }
    return {};
}

#if QT_CONFIG(xcb)

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name,
                                         uint32_t length)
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
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

} // namespace

// The names the request needs, and whether the window manager takes it:
// asked once, the first time a window is placed.
struct FrameEstimates::FrameRequest
{
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
    bool offered = false;
};

namespace {

FrameEstimates::FrameRequest frameRequest(xcb_connection_t *c)
{
    FrameEstimates::FrameRequest r;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return r;
    r.root = screen->root;
    r.request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    r.extents = atom(c, "_NET_FRAME_EXTENTS");
    r.offered =
        r.request != XCB_ATOM_NONE && r.extents != XCB_ATOM_NONE && supports(c, r.root, r.request);
    return r;
}

// The display and what its window manager offers, asked the first time.
xcb_connection_t *offeringConnection(std::unique_ptr<FrameEstimates::FrameRequest> &asked)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t *c = x11->connection();
    if (!asked)
        asked = std::make_unique<FrameEstimates::FrameRequest>(frameRequest(c));
    return asked->offered ? c : nullptr;
}

// Asks the window manager what frame it will give the window: the standard
// request for windows not yet mapped, answered in a property of the window.
void sendFrameRequest(xcb_connection_t *c, const FrameEstimates::FrameRequest &r, xcb_window_t id)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = r.request;
    xcb_send_event(c, 0, r.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

// The window manager's answer for the window, asked now unless it was asked
// ahead, waited for briefly.
QMargins requestedFrame(QWidget *window, std::unique_ptr<FrameEstimates::FrameRequest> &asked,
                        QHash<int, QMargins> &answered, bool askedAhead)
{
    xcb_connection_t *c = offeringConnection(asked);
    if (!c)
        return {};
    const FrameEstimates::FrameRequest &r = *asked;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const int kind = int(window->windowType());
    if (const auto known = answered.constFind(kind); known != answered.cend())
        return *known;
    if (!askedAhead)
        sendFrameRequest(c, r, id);

    // A window manager that claims the request answers at once; one that
    // does not must not hold the window up for long.
    const QDeadlineTimer deadline(200);
    do {
        const auto answer = property(c, id, r.extents, 4);
        if (answer && answer->format == 32 && xcb_get_property_value_length(answer.get()) == 16) {
            const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(answer.get()));
            // left, right, top, bottom
            const QMargins frame{int(v[0]), int(v[2]), int(v[1]), int(v[3])};
            answered.insert(kind, frame);
            return frame;
        }
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return {};
}

#endif

} // namespace

#if !QT_CONFIG(xcb)
struct FrameEstimates::FrameRequest
{
};
#endif

#ifdef Q_OS_WIN
QMargins systemFrameMargins(QWidget *window)
{
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    if (!hwnd)
        return {};
    const auto style = DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const auto exStyle = DWORD(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    // The menu bar is a widget of the client area, not a system menu.
    const BOOL menu = GetMenu(hwnd) ? TRUE : FALSE;
    // The metrics for the window's own screen where the system has them
    // (Windows 10 and Wine), else the primary screen's.
    using AdjustForDpi = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);
    using DpiOfWindow = UINT(WINAPI *)(HWND);
    static const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(
        reinterpret_cast<void *>(GetProcAddress(user32, "AdjustWindowRectExForDpi")));
    static const auto dpiOfWindow = reinterpret_cast<DpiOfWindow>(
        reinterpret_cast<void *>(GetProcAddress(user32, "GetDpiForWindow")));
    RECT r{0, 0, 0, 0};
    const UINT dpi = dpiOfWindow ? dpiOfWindow(hwnd) : 0;
    const bool adjusted = adjustForDpi && dpi ? adjustForDpi(&r, style, menu, exStyle, dpi)
                                              : AdjustWindowRectEx(&r, style, menu, exStyle);
    if (!adjusted)
        return {};
    // The system counts in device pixels, Qt in its own.
    const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
    return {qRound(-r.left / ratio), qRound(-r.top / ratio), qRound(r.right / ratio),
            qRound(r.bottom / ratio)};
}
#else
QMargins systemFrameMargins(QWidget *)
{
    return {};
}
#endif

FrameEstimates::FrameEstimates() = default;
FrameEstimates::~FrameEstimates() = default;

void FrameEstimates::askAhead(QWidget *window)
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb") || window->isVisible() ||
        m_answered.contains(int(window->windowType())))
        return;
    // Made before it is placed (see frameMargins()).
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (xcb_connection_t *c = offeringConnection(m_request)) {
        sendFrameRequest(c, *m_request, id);
        m_askedAhead = window;
    }
#else
    Q_UNUSED(window);
#endif
}

QMargins FrameEstimates::frameMargins(QWidget *window)
{
    if (window->isVisible())
        return shownFrame(window);
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Made before it is placed, an X11 window is placed by its client
        // area and stays there; made at show, Qt takes the place for its
        // frame's and shifts it once the frame is known, a visible jump.
        const bool askedAhead = m_askedAhead == window;
        if (askedAhead)
            m_askedAhead.clear();
        const QMargins asked = requestedFrame(window, m_request, m_answered, askedAhead);
        if (!asked.isNull())
            return asked;
    }
#endif
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        const QMargins system = systemFrameMargins(window);
        if (!system.isNull())
            return system;
    }
#endif
    return frameOfAShownWindow(window);
}

} // namespace rivek::ui
