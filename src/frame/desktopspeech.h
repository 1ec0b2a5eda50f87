// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "frame/speech.h"
#include "platform/speaker.h"

namespace rivek::ui {

// The lesson's Hungarian in espeak-ng's Hungarian voice, played in a sound
// stream of the program's own.
class DesktopSpeech : public Speech
{
    Q_OBJECT

public:
    explicit DesktopSpeech(QObject *parent = nullptr);

    void say(const QString &spoken) override;
    void stop() override;
    bool isSpeaking() const override;

private:
    Speaker m_speaker;
};

} // namespace rivek::ui
