// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "controls/accessibility.h"
#include "frame/instantaccesskeys.h"
#include "frame/services.h"
#include "look/sharedpalettes.h"
#include "platform/framemargins.h"

#include <memory>

namespace rivek::ui {

// The program's place on the desktop for as long as it runs: the services
// every window is handed, the built-in pictures, the program style, the
// accessibility roles and focus ring, access keys that press at once, and
// palettes shared at each window's first show. Make one after the application
// object and before the first window.
class Desktop
{
public:
    // The interface's language as the translations give it. Without a
    // feedback of its own, message boxes and the desktop's sound; without a
    // speech of its own, espeak-ng's Hungarian voice.
    explicit Desktop(const InterfaceLanguage &language, Feedback *feedback = nullptr,
                     Speech *speech = nullptr);
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    Services &services() { return m_services; }

private:
    std::unique_ptr<Feedback> m_ownFeedback;
    std::unique_ptr<Speech> m_ownSpeech;
    FrameEstimates m_frames;
    PaletteStore m_palettes;
    Services m_services;
    AccessibilitySupport m_accessibility;
    WindowPaletteSharing m_paletteSharing;
    InstantAccessKeys m_accessKeys;
};

} // namespace rivek::ui
