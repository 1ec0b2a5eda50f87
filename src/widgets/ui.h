// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/gapstyle.h"
#include "shared/messageicon.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QMainWindow;
class QPushButton;
class QWidget;

// Small helpers every window uses: places in twips, the design fonts and
// colours, and the one seam for message boxes and the beep.
namespace rivek::ui {

// Registers the built-in pictures and the program's application-wide
// helpers. Call once, after the application object exists.
void initialise();

// Places a widget at a design position given in twips.
void place(QWidget *widget, int left, int top, int width, int height);

// A design font, e.g. designFont("MS Sans Serif", 9.75, true): the design's
// family where it is installed, else the stand-in drawn for it.
QFont designFont(const QString &family, double points, bool bold = false, bool italic = false);

// A command button of the designs: its design name, an access key in the
// caption, MS Sans Serif bold. Enter is the window's to route, not the button's.
QPushButton *designButton(QWidget *parent, const char *name, const QString &caption,
                          double points = 9.75);

constexpr QColor colour(BgrColour bgr) { return QColor(redOf(bgr), greenOf(bgr), blueOf(bgr)); }
// The colour the share of the way (0 to 1) from one colour to another.
QColor mixed(const QColor &from, const QColor &to, double share);
inline BgrColour bgr(const QColor &c)
{
    return BgrColour(c.red()) | BgrColour(c.green()) << 8 | BgrColour(c.blue()) << 16;
}
void setBackground(QWidget *widget, BgrColour bgr);
void setForeground(QWidget *widget, BgrColour bgr);

// Sizes the window's central widget from its design outer size in twips,
// grown where a control of the design would otherwise be cut off.
void fitClient(QMainWindow *window, int outerWidth, int outerHeight);

// Moves a window to the middle of its screen, keeping its size.
void centreOnScreen(QWidget *window);

// The picture of a built-in icon by its resource number (11..18, 21, 22).
QString iconPath(int number);

using MessageHandler = std::function<void(QWidget *parent, MessageIcon icon, const QString &title,
                                          const QString &text)>;
// Modal message box with one OK button. Line breaks may be CR LF.
void message(QWidget *parent, MessageIcon icon, const QString &title, const QString &text);
// The desktop's event sound, or the bell where none can be played; never waits.
void beep();
// Tests record messages and beeps instead of blocking on a modal box.
void setMessageHandler(MessageHandler handler);
void setBeepHandler(std::function<void()> handler);

} // namespace rivek::ui
