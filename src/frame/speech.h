// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QObject>
#include <QString>

namespace rivek::ui {

// How a window speaks the lesson's Hungarian: one speaker for the whole
// run, handed to every window (tests record instead). Every call returns at
// once; the sound follows.
class Speech : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Says the text with its pause marks (shared/aloud.h), cutting off
    // whatever the program was saying.
    virtual void say(const QString &spoken) = 0;
    // Silences the program's own speech, and nothing else.
    virtual void stop() = 0;
    virtual bool isSpeaking() const = 0;

    // "Hear the right answer": off at the start, kept for the run of the
    // program only, whichever exercise window sets it.
    bool answersHeard() const { return m_answersHeard; }
    void setAnswersHeard(bool on) { m_answersHeard = on; }

Q_SIGNALS:
    // A sentence could not be heard: no voice, or no sound output.
    void unavailable();

private:
    bool m_answersHeard = false;
};

} // namespace rivek::ui
