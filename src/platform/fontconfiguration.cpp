// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/fontconfiguration.h"

#include <system_error>

#if defined(RIVEK_WITH_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace rivek::ui {

FontConfigurationReading::FontConfigurationReading()
{
#if defined(RIVEK_WITH_FONTCONFIG)
    // Reading it twice at once is safe: fontconfig keeps the first it has,
    // so Qt is not held up if it comes early.
    try {
        m_reader = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // Without a thread Qt reads it itself, as it would anyway.
    }
#endif
}

FontConfigurationReading::~FontConfigurationReading()
{
    wait();
}

void FontConfigurationReading::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace rivek::ui
