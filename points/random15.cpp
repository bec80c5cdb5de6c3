#include <delmesh/points/random15.h>

#include <ctime>

namespace delmesh {

Random15& SharedRandom()
{
    static Random15 generator;
    return generator;
}

uint32_t ClockSeed() { return static_cast<uint32_t>(std::time(nullptr)); }

}  // namespace delmesh
