// The classic numeric conversion never fails, and a value it reads is finite and rounds.
#include "FuzzInput.h"
#include "logic/text/ClassicNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const double value = classicValue(input.rest());
    FUZZ_CHECK(std::isfinite(value));
    roundHalfEven(value);
    nearestWhole(static_cast<float>(value));
    return 0;
}
