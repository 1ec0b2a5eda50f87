// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

namespace rivek::ui {

// The object name of a child that draws the whole face of its parent: the
// focus ring goes onto it, and a screen reader sees only the parent.
inline constexpr const char *focusFaceName = "focusFace";

} // namespace rivek::ui
