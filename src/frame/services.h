// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

namespace rivek::ui {

class Feedback;
class FrameEstimates;
class InterfaceLanguage;
class PaletteStore;
class Speech;

// What every window of the program is handed: one set for the whole run,
// made by Desktop (a test makes its own, with a feedback and a speech that
// record).
struct Services
{
    Feedback &feedback;
    FrameEstimates &frames;
    // The language the interface's texts are shown in, which a screen
    // reader is told.
    const InterfaceLanguage &language;
    // The lesson's Hungarian spoken aloud.
    Speech &speech;
    // The palettes windows drawn alike share (look/sharedpalettes.h).
    PaletteStore &palettes;
};

} // namespace rivek::ui
