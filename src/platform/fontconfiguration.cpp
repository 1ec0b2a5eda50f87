// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/fontconfiguration.h"

#include <QtGlobal>
#include <system_error>

#if defined(Q_OS_LINUX)
#include "platform/openedlibrary.h"
#endif

namespace rivek::ui {

FontConfigurationReading::FontConfigurationReading()
{
#if defined(Q_OS_LINUX)
    // Qt's font list reads fontconfig's, which Qt Gui has loaded already:
    // found there, not linked, as each library linked ahead of Qt makes
    // every symbol the loader binds at start a little dearer to find.
    // Reading it twice at once is safe: fontconfig keeps the first it has,
    // so Qt is not held up if it comes early.
    try {
        m_reader = std::thread([] {
            QLibrary library(QStringLiteral("fontconfig"), 1);
            int (*initialise)() = nullptr;
            if (library.load() && findCall(library, initialise, "FcInit"))
                initialise();
        });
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
