// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QLibrary>

namespace rivek::ui {

// Looks up one call of a library opened at its first use instead of linked:
// a linked library, and all it pulls in, is loaded and bound before the
// first window can be shown. False when the call is missing.
template <typename Call> bool findCall(QLibrary &library, Call &call, const char *name)
{
    call = reinterpret_cast<Call>(library.resolve(name));
    return call != nullptr;
}

} // namespace rivek::ui
