#pragma once

// A source of uniform single-precision numbers r with 0 <= r < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float nextUniform() = 0;
};
