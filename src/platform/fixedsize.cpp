// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/fixedsize.h"

#include <QWidget>

namespace rivek::ui {

void keepFixedSize(QWidget *window, const QSize &size)
{
    window->setFixedSize(size);
#ifdef Q_OS_WIN
    // Without it Windows gives the window a sizing border, and under Wine
    // the window manager a grip strip along its foot.
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
#endif
}

} // namespace rivek::ui
