// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

class QCoreApplication;

namespace rivek::ui {

// For scripts/bench.sh, and only while RIVEK_PROBE is set: says on standard
// error, in wall-clock microseconds, when a key reaches a window and when
// each window is first mapped and first painted. With RIVEK_PROBE=first-paint
// the program ends the moment its first window has been painted, so a
// profiler counts exactly what that paint cost. With RIVEK_PROBE=counts,
// under callgrind, it also says when the program waits again after a key,
// and counts instructions between points that standard input names.
void installWindowProbe(QCoreApplication &app);

} // namespace rivek::ui
