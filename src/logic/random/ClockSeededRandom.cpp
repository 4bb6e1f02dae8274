#include "logic/random/ClockSeededRandom.h"

#include <chrono>

ClockSeededRandom::ClockSeededRandom()
    : ClockSeededRandom(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                   std::chrono::system_clock::now().time_since_epoch().count()))
{
}

ClockSeededRandom::ClockSeededRandom(std::uint32_t seed) : m_engine(seed) {}

float ClockSeededRandom::nextUniform()
{
    // 24 random bits fill a float's mantissa exactly, so the result is never 1.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(m_engine() >> 8) * scale;
}
