#pragma once
// The seed of the benchmarks' timed runs (the Vexa shuffle, CGAL's random
// order): fixed, so that every repetition and every build does the same
// work. delmesh_fingerprint's Vexa lines depend on it.

#include <cstdint>

namespace delmesh {

constexpr uint32_t BENCH_SEED = 4242;

}  // namespace delmesh
