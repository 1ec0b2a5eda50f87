// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QChar>
#include <QString>

// What the program says aloud is plain Hungarian text with pause marks,
// where a gap is heard as a short silence.
namespace rivek::spoken {

inline constexpr QChar pause = u'\u2016'; // ‖

} // namespace rivek::spoken
