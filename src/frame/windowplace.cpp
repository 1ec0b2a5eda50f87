// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/windowplace.h"

#include "platform/fixedsize.h"
#include "platform/framemargins.h"
#include "shared/placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

namespace rivek::ui {

namespace {
// Frame, caption and menu bar of a classic window, in pixels at 96 dpi.
constexpr int frameWidth = 8;
constexpr int captionHeight = 27;
constexpr int menuHeight = 19;
} // namespace

void fitClient(QMainWindow *window, int outerWidth, int outerHeight)
{
    QWidget *client = window->centralWidget();
    const QRect used = client->childrenRect();
    // The menu bar is at least the classic height, so that the client
    // starts where the design's twips say with a smaller menu font (Wine's);
    // a taller one (a larger font) comes out of the client's height, not on
    // top of the design's outer height.
    int menuBar = menuHeight;
    if (QWidget *menu = window->menuWidget()) {
        menu->setMinimumHeight(menuHeight);
        menuBar = std::max(menuHeight, menu->sizeHint().height());
    }
    const int width = std::max(px(outerWidth) - frameWidth, used.right() + 1);
    const int height = std::max(px(outerHeight) - captionHeight - menuBar, used.bottom() + 1);
    client->setFixedSize(width, height);
    keepFixedSize(window, window->sizeHint());
}

void centreOnScreen(QWidget *window, FrameEstimates &frames)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A panel along an edge would cover part of a window centred on the
    // whole screen.
    centreIn(window, screen->availableGeometry(), frames);
}

void centreIn(QWidget *window, const QRect &area, FrameEstimates &frames)
{
    // Qt knows a window's frame only once it is shown; centre it by the frame
    // it will get, so that it is put in its place before it is mapped.
    const QMargins frame = frames.frameMargins(window);
    const QSize size = window->size().grownBy(frame);
    const PlacePoint p = centredPlace(area.width(), area.height(), size.width(), size.height());
    // move() places the frame as far as Qt knows it, which before the first
    // show is not at all: then it places the client area.
    const QPoint known = window->geometry().topLeft() - window->frameGeometry().topLeft();
    const QPoint outer(area.left() + qRound(p.left), area.top() + qRound(p.top));
    window->move(outer + QPoint(frame.left(), frame.top()) - known);
}

} // namespace rivek::ui
