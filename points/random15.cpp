/*
 * Gives a seed from the clock, the same within one second.
 */
#include <delmesh/points/random15.h>

#include <ctime>

namespace delmesh {

uint32_t ClockSeed() { return static_cast<uint32_t>(std::time(nullptr)); }

}  // namespace delmesh
