// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/designbutton.h"

#include "look/designfont.h"

#include <QPushButton>

namespace rivek::ui {

// Builds a push button that its parent owns, with its object name, font and caption already set.
QPushButton *designButton(QWidget *parent, const char *name, const QString &caption, double points)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(designFont(designFamily::msSansSerif, points, true));
    // In a dialog Qt would otherwise let Enter press it.
    button->setAutoDefault(false);
    return button;
}

} // namespace rivek::ui
