// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/desktop.h"

#include "frame/desktopfeedback.h"
#include "look/designfont.h"
#include "look/programstyle.h"

namespace rivek::ui {

namespace {
Feedback &chosen(Feedback *given, std::unique_ptr<Feedback> &own)
{
    if (given)
        return *given;
    own = std::make_unique<DesktopFeedback>();
    return *own;
}
} // namespace

Desktop::Desktop(const InterfaceLanguage &language, Feedback *feedback)
    : m_services{chosen(feedback, m_ownFeedback), m_frames, language}, m_paletteSharing(m_palettes)
{
    useProgramStyle();
    useDesignFonts();
}

Desktop::~Desktop() = default;

} // namespace rivek::ui
