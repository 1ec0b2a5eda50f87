// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/texts.h"

namespace rivek {

QString lessonTitle(QStringView exerciseSuffix)
{
    QString title = programTitle.toString();
    title += lessonSuffix;
    title += exerciseSuffix;
    return title;
}

} // namespace rivek
