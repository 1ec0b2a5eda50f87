// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/desktop.h"

#include "frame/desktopfeedback.h"
#include "frame/desktopspeech.h"
#include "look/designfont.h"
#include "look/programstyle.h"

namespace rivek::ui {

namespace {
// Sets up what the program's windows share. chosen() returns the caller's feedback or speech when
// given, and otherwise makes one and keeps it in the owning pointer. Those pointers must be
// declared before m_services, whose initialiser fills them.
template <typename Own, typename Service>
Service &chosen(Service *given, std::unique_ptr<Service> &own)
{
    if (given)
        return *given;
    own = std::make_unique<Own>();
    return *own;
}
} // namespace

Desktop::Desktop(const InterfaceLanguage &language, Feedback *feedback, Speech *speech)
    : m_services{chosen<DesktopFeedback>(feedback, m_ownFeedback), m_frames, language,
                 chosen<DesktopSpeech>(speech, m_ownSpeech), m_palettes},
      m_paletteSharing(m_palettes)
{
    useProgramStyle();
    useDesignFonts();
}

Desktop::~Desktop() = default;

} // namespace rivek::ui
