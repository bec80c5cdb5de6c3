#pragma once
// Both triangulations run on the loaded points, on objects the caller keeps
// so that counters which outlive a run keep doing so (sweep/detail/run_sweep.h,
// vexa/detail/run_vexa.h). The result stays in the object, read through the
// returned mesh view, until the caller releases it (ReleaseSweep,
// ReleaseVexa). A run stopped through the object's progress record is
// released and ends in WorkCancelled.

#include <cstdint>
#include <optional>
#include <vector>

#include <delmesh/measure/phase_times.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/points/point_arrays.h>
#include <delmesh/points/point_set.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

// The points of a set as the algorithms take them.
PointArrays ArraysOf(const PointSet& points);

// The mesh reads the set's heights: keep the set where the mesh is read.
MeshView RunSweep(SweepTriangulation& sweep, const PointSet& points, PhaseTimes* times = nullptr);

// A Vexa run on the loaded points, which take its order.
struct VexaRun {
    // The input position of each point in its shuffled place.
    std::vector<int32_t> inputIndex;
    // The heights in input order, when the points have them: the mesh reads
    // them by input index, while the set's own follow the shuffle.
    std::vector<double> inputHeights;
    MeshView mesh;
    PhaseTimes times;
};

// Shuffles the points in place, seeded with seed or else from the shared
// generator (the new order stays with the points, heights included), then
// builds and triangulates. The mesh reads the run's inputIndex: keep it where
// the mesh is read.
void RunVexa(VexaTriangulation& vexa, PointSet& points, std::optional<uint32_t> seed, VexaRun& run);

}  // namespace delmesh
