// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

namespace rivek::ui {

// Where synthesised speech is heard: 16-bit mono samples, in the stream of
// this program's own (never a screen reader's). One implementation per
// platform. Only the speech worker calls it, never the window's thread, so
// any call may wait on a slow sound server.
class SpeechOutput
{
public:
    virtual ~SpeechOutput() = default;

    // Opens the output at that rate; false when there is none to open.
    virtual bool open(int sampleRate) = 0;
    // Queues the samples, waiting for room at most as long as they last
    // (the worker hands over some 20 ms at a time). False when the output
    // failed: the next sentence opens it afresh.
    virtual bool write(std::span<const std::int16_t> samples) = 0;
    // How much of what was written is still to be heard.
    virtual std::chrono::milliseconds queued() = 0;
    // Drops at once whatever is written but not yet heard.
    virtual void discard() = 0;
};

// The platform's output, not yet opened.
std::unique_ptr<SpeechOutput> makeSpeechOutput();

// The folder holding the voice data (espeak-ng-data), or empty for the
// library's own: on Linux the system's, on Windows the one installed
// beside the program.
QString speechDataFolder();

} // namespace rivek::ui
