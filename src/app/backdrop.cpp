// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/backdrop.h"

#include "controls/accessibility.h"
#include "look/designcolours.h"
#include "platform/windowfill.h"

namespace rivek {

// Prepares a maximised light grey window; the constructor does not show it.
Backdrop::Backdrop(QWidget *parent) : QWidget(parent)
{
    // Closing the window deletes the object, so it must be created with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Backdrop"));
    setWindowTitle(QStringLiteral("   R I V E K  !"));
    ui::setAccessibleRole(this, QAccessible::Window);
    ui::setBackground(this, 0xE0E0E0);
    setWindowState(Qt::WindowMaximized);
    ui::fillByWindowSystem(this, palette().color(QPalette::Window));
}

} // namespace rivek
