// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/hatter.h"

#include "app/ui.h"

#include <QIcon>

namespace rivek {

// Sets up a plain maximised background window with its own icon; closing it also deletes it, so a
// raw pointer to it must not be used afterwards.
hatter::hatter(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("hatter"));
    setWindowTitle(QStringLiteral("   R I V E K  !"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/rivek.svg")));
    ui::setBackground(this, 0xE0E0E0);
    setWindowState(Qt::WindowMaximized);
}

} // namespace rivek
