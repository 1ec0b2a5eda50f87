// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <random>
#include <utility>
#include <vector>

// One of the choices offered, each as likely as its weight says, for the
// tests that play a seeded random learner.
template <typename Choice, typename Engine>
Choice pickWeighted(const std::vector<std::pair<Choice, int>> &offered, Engine &engine)
{
    int total = 0;
    for (const auto &choice : offered)
        total += choice.second;
    int at = std::uniform_int_distribution<int>(0, total - 1)(engine);
    for (const auto &[choice, weight] : offered) {
        if (at < weight)
            return choice;
        at -= weight;
    }
    return offered.back().first;
}
