// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "platform/speechoutput.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace rivek::ui {

// Hungarian spoken by espeak-ng's "hu" voice into a SpeechOutput. Loading
// the voice, synthesis and playback all happen on a worker thread of its
// own, started at the first sentence, so that nothing here holds up the
// window; every call returns at once.
class Speaker : public QObject
{
    Q_OBJECT

public:
    using OutputMaker = std::function<std::unique_ptr<SpeechOutput>()>;

    enum class Fault
    {
        NoVoice,  // the library or its Hungarian voice could not be loaded
        NoOutput, // no sound output could be opened, or it failed
        NoWorker, // no thread could be started
    };
    Q_ENUM(Fault)

    // How long the destructor waits for the worker. One held by a sound
    // server that stopped answering is left to finish by itself. Less than
    // the beep's, so that both held by one frozen server still let End end
    // the program promptly.
    static constexpr std::chrono::milliseconds closingWait{400};

    explicit Speaker(QObject *parent = nullptr, OutputMaker makeOutput = &makeSpeechOutput,
                     QString dataFolder = speechDataFolder());
    ~Speaker() override;
    Speaker(const Speaker &) = delete;
    Speaker &operator=(const Speaker &) = delete;

    // Says the text (see shared/aloud.h for its pause marks), cutting
    // off whatever this speaker was saying.
    void say(const QString &spoken);
    // Silences this speaker at once.
    void stop();
    // From say() until the last sample was heard, stop() or a fault.
    bool isSpeaking() const { return m_speaking; }

Q_SIGNALS:
    void started();  // the first samples of the sentence are queued
    void finished(); // it has been heard to its end
    // The sentence cannot be heard; the next one tries again.
    void failed(rivek::ui::Speaker::Fault fault);

private:
    struct Worker;

    void report(int sentence, bool done, bool fault, Fault why);

    std::shared_ptr<Worker> m_worker;
    int m_sentence = 0;
    bool m_speaking = false;
};

} // namespace rivek::ui
