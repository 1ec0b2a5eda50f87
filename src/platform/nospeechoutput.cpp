// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// A platform with no speech output of its own: every sentence says so.
#include "platform/speechoutput.h"

namespace rivek::ui {

std::unique_ptr<SpeechOutput> makeSpeechOutput()
{
    return nullptr;
}

QString speechDataFolder()
{
    return {};
}

} // namespace rivek::ui
