#pragma once
// Both triangulations run on the view's points. The result stays in the
// algorithm object, read through the returned mesh view, until the caller
// releases it (ReleaseSweep, ReleaseVexa); the objects are the caller's so
// that counters which outlive a run keep doing so. A run stopped through the
// object's progress record is released here and ends in WorkCancelled.

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/point_set.h"
#include "grid/vexa_triangulation.h"
#include "mesh/mesh_view.h"
#include "sweep/sweep_triangulation.h"

// CPU seconds of the two phases of a run: sorting and seeding, then the
// sweep; or shuffling and building, then the insertion.
struct PhaseTimes {
    double first = 0.0;
    double second = 0.0;
};

// The mesh reads the set's heights: keep the set where the mesh is read.
MeshView RunSweep(SweepTriangulation& sweep, const PointSet& points, PhaseTimes* times = nullptr);

struct VexaResult {
    // The input position of each point in its shuffled place.
    std::vector<int32_t> inputIndex;
    // The heights in input order, when the points have them: the mesh reads
    // them by input index, while the set's own follow the shuffle.
    std::vector<double> inputHeights;
    MeshView mesh;
    PhaseTimes times;
};

// Shuffles the points in place, seeded with seed or else from the clock (the
// new order stays with the points, heights included), then builds and
// triangulates. The mesh
// reads the result's inputIndex: keep the result where the mesh is read.
void RunVexa(VexaTriangulation& vexa, PointSet& points, std::optional<uint32_t> seed, VexaResult& result);
