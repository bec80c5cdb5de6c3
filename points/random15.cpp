/*
 * Holds the process-wide generator, so seeding it affects every later user.
 */
#include "points/random15.h"

#include <ctime>

Random15& SharedRandom()
{
    static Random15 generator;
    return generator;
}

uint32_t ClockSeed() { return static_cast<uint32_t>(std::time(nullptr)); }
