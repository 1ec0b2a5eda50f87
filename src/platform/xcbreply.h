// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <cstdlib>
#include <memory>

namespace rivek::ui {

// An X server's answer, as libxcb hands it over: the caller frees it.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

} // namespace rivek::ui
