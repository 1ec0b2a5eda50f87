// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <thread>

namespace rivek::ui {

// The system's font configuration (fontconfig's, on Linux), read on a thread
// of its own while the application object connects to the display. Read on
// the window's thread when Qt first lists the fonts, it held up the first
// window by a few milliseconds; Qt then finds it read. Make it before the
// application object and wait() before the first window asks for a font.
class FontConfigurationReading
{
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading &) = delete;
    FontConfigurationReading &operator=(const FontConfigurationReading &) = delete;

    // Until it is read; at once where there is nothing to read ahead.
    void wait();

private:
    std::thread m_reader;
};

} // namespace rivek::ui
