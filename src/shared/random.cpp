// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "shared/random.h"

#include <chrono>
#include <cmath>

namespace rivek {

std::uint64_t SeededRandom::freshSeed()
{
    std::random_device device;
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ ticks;
}

double SeededRandom::uniform()
{
    // 53 random bits scaled into [0, 1): never 1.0, unlike some
    // implementations of generate_canonical.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

int drawBetween(RandomSource &random, int r, int s)
{
    const double u = random.uniform();
    const int value = static_cast<int>(std::floor((s - r + 1) * u + r));
    // A source that strays outside [0, 1) must not push an index out of its list.
    return value < r ? r : (value > s ? s : value);
}

} // namespace rivek
