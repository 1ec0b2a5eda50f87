// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/desktopspeech.h"

namespace rivek::ui {

// Hands speech requests straight to the speaker member and passes its failed signal on as
// unavailable, so callers need only the Speech interface.
DesktopSpeech::DesktopSpeech(QObject *parent) : Speech(parent)
{
    connect(&m_speaker, &Speaker::failed, this, &Speech::unavailable);
}

void DesktopSpeech::say(const QString &spoken)
{
    m_speaker.say(spoken);
}

void DesktopSpeech::stop()
{
    m_speaker.stop();
}

bool DesktopSpeech::isSpeaking() const
{
    return m_speaker.isSpeaking();
}

} // namespace rivek::ui
