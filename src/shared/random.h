// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <cstdint>
#include <random>

namespace rivek {

// Source of uniform numbers in [0, 1). The program owns one, seeded once;
// tests pass in a seeded or scripted one.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;
};

class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    // Seeded from the system's entropy and the clock, once.
    static std::uint64_t freshSeed();
    double uniform() override;

private:
    std::mt19937_64 m_engine;
};

// An integer from r to s, both included: the integer part of (s - r + 1) * u + r.
int drawBetween(RandomSource &random, int r, int s);

} // namespace rivek
