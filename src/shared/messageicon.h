// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

namespace rivek {

// The icon of a message box: none (the plain diagnostic boxes), information
// (How-to texts, solutions of the verb drill) or exclamation (everything else).
enum class MessageIcon
{
    None,
    Information,
    Exclamation
};

} // namespace rivek
