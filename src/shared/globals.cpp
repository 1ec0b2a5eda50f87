// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/globals.h"

namespace rivek {

// Fills the shared texts, gap colours and icon numbers, which start out as empty strings or zeros
// and hold these values only once the functions have run. Each call overwrites its values with the
// same constants, so order and repetition do not matter.
void settexts()
{
    wrongtext = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    title = QStringLiteral("  Rivek!");
    donetext = QStringLiteral("This exercise has been accomplished. If you want to restart it, "
                              "click on the \"Restart\" button.");
}

void setcolours()
{
    gapcolours = {
        QStringLiteral("&Hbbccdd"), QStringLiteral("&H7799cc"), // h
        QStringLiteral("&Hcceecc"), QStringLiteral("&H00aa00"), // a
        QStringLiteral("&Hbbc0ff"), QStringLiteral("&H0000ff"), // al
        QStringLiteral("&Hc0eeff"), QStringLiteral("&H10BBFF"), // t
    };
}

void seticons()
{
    iconids = {11, 12, 13, 14, 15, 16, 17, 18, 21, 22};
}

} // namespace rivek
