// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

namespace rivek::ui {

// Lets a screen reader's paste into a text box come in without holding the
// window: Qt's own handling of it reads the clipboard and waits for the
// owner, so the call is looked at on its way in (see pasteForReader). Once,
// after the application object is made; nothing where there is no bus.
void watchReaderPastes();

} // namespace rivek::ui
