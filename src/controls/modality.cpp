// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/modality.h"

#include <QApplication>
#include <QWidget>

namespace rivek::ui {

bool isBlockedByModal(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // A window opened from the modal box itself is not below it.
    for (const QWidget *w = widget->window(); w; w = w->parentWidget()) {
        if (w == modal)
            return false;
    }
    // The program's message boxes are application modal: every other window
    // is below them.
    return true;
}

bool takesScreenReaderAction(const QWidget *control)
{
    return control->isVisible() && control->isEnabled() && !isBlockedByModal(control);
}

} // namespace rivek::ui
