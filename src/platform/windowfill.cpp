// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/windowfill.h"

#include <QColor>
#include <QWidget>

#if QT_CONFIG(xcb)
#include "platform/xcbreply.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <bit>
#endif

namespace rivek::ui {

#if QT_CONFIG(xcb)

namespace {

// One channel of an 8-bit colour where a visual's mask puts it.
uint32_t inMask(int value, uint32_t mask)
{
    // A channel the visual lacks has an empty mask. countr_zero would then give 32, and shifting a
    // 32-bit value that far is undefined.
    if (!mask)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Fits the 8-bit value to the width of the mask. With the mask 0xF800 (5 bits, shift 11), 255
    // becomes 31 and then 0xF800.
    const uint32_t scaled =
        bits >= 8 ? uint32_t(value) << (bits - 8) : uint32_t(value) >> (8 - bits);
    return (scaled << shift) & mask;
}

// The visual points into the setup data that belongs to the connection, so the caller must not
// free it. Null when no screen offers the id.
const xcb_visualtype_t *visualOf(xcb_connection_t *c, xcb_visualid_t id)
{
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(c)); screens.rem;
         xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id)
                    return visuals.data;
            }
        }
    }
    return nullptr;
}

} // namespace

bool fillByWindowSystem(QWidget *window, const QColor &colour)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->isWindow() || colour.alpha() != 255)
        return false;
    xcb_connection_t *c = x11->connection();
    // winId() creates the native window if there is none yet, so the requests below have a real id
    // to name.
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Waits for the server's answer. A failed request leaves the pointer null, which ends in false
    // below.
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    const xcb_visualtype_t *visual = attributes ? visualOf(c, attributes->visual) : nullptr;
    // Only with true colour do the masks alone give the pixel; other classes go through a colour
    // map.
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
        return false;
    const uint32_t pixel = inMask(colour.red(), visual->red_mask) |
                           inMask(colour.green(), visual->green_mask) |
                           inMask(colour.blue(), visual->blue_mask);
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &pixel);
    // Requests wait in a buffer; this sends them without waiting for an answer.
    xcb_flush(c);
    // The window system paints every part that shows; Qt would paint the
    // same colour into a buffer the size of the window first.
    window->setUpdatesEnabled(false);
    return true;
}

#else

bool fillByWindowSystem(QWidget *, const QColor &)
{
    return false;
}

#endif

} // namespace rivek::ui
