#pragma once

#include "logic/random/RandomSource.h"

#include <cstdint>
#include <random>

// One generator, seeded once from the clock, so that draws made in quick succession
// never repeat each other.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint32_t seed);
    float nextUniform() override;

private:
    std::mt19937 m_engine;
};
