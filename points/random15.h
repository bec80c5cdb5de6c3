#pragma once
// The system's pseudo-random source: 15-bit values from a 32-bit linear
// congruential state. Our own, so a seed gives the same sequence on every
// platform (C libraries' rand() differ).

#include <cstdint>

namespace delmesh {

class Random15 {
public:
    static constexpr int MAX = 32767;

    void Seed(uint32_t seed) { state = seed; }
    int Next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 32767u);
    }

private:
    uint32_t state = 1;
};

// The current calendar time in whole seconds, truncated to 32 bits: the seed
// every command uses unless it is given one.
uint32_t ClockSeed();

}  // namespace delmesh
