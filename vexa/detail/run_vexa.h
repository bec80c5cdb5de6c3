#pragma once
// A whole run on an object and arrays the caller keeps, timed phase by
// phase: what the one-call entry (vexa/vexa.h) does, for callers that hold
// one object over many runs (its counters accumulate) and whose points take
// the shuffled order (the workbench, the timing commands). A run stopped
// through the object's progress record is released here and ends in
// WorkCancelled.

#include <cstdint>
#include <optional>
#include <vector>

#include <delmesh/measure/phase_times.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

struct VexaBox {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

// Shuffles xs and ys in place (seeded with seed, or else drawing on the
// shared generator), builds the grid over box and inserts every point.
// Returns the permutation applied: the input position of each point in its
// new place.
std::vector<int32_t> RunVexaSteps(VexaTriangulation& vexa, int32_t count, double* xs, double* ys, const VexaBox& box,
                                  std::optional<uint32_t> seed, PhaseTimes& times);

}  // namespace delmesh
