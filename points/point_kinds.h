#pragma once
// The point sets the benchmarks and the comparison run on. Each is made from
// a fixed seed unless one is given, so every run triangulates exactly the
// same points.

#include <cstdint>
#include <optional>
#include <string>

#include <delmesh/points/point_set.h>

namespace delmesh {

enum class InputKind {
    UNIFORM,       // independent uniform doubles in a square
    LATTICE,       // the "Generate Points" lattice: 201 x 201 sites, heavy duplicates
    CLUSTERS,      // gaussian clusters of different spread
    REGULAR_GRID,  // a square grid of integers: every cell cocircular
};

const char* InputKindName(InputKind kind);
// false when name is none of the kinds' names.
bool ParseInputKind(const std::string& name, InputKind& kind);

// count points of the kind (a regular grid rounds count down to a square),
// with the box a load would give them: the data box widened by 1% (the
// lattice keeps the generator's box).
// With a seed, the uniform and clustered points and the lattice draw from it
// instead of their fixed seeds.
PointSet MakeInput(InputKind kind, int32_t count, std::optional<uint64_t> seed = std::nullopt);

}  // namespace delmesh
