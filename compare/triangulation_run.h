#pragma once
// One timed run of one algorithm, the way the comparison and the benchmarks
// measure it alike. Prepare is not measured: it takes the input (and makes
// whatever copy of it a peer consumes). Run does the two phases, each timed
// by the timing commands' PhaseStopwatch (elapsed, and the process's CPU
// time): the sweep's and Vexa's through the very entries "CPU_Sweep" and
// "CPU_Vexa" time (commands/triangulate.h), each run with counters of its
// own. Release, not measured either, frees the result.
//
//   sweep        sort and seed (InitialiseSweep), then the sweep
//   vexa         shuffle (seeded) and build the grid, then the insertion;
//                on the run's own copy of the points
//   cgal         hand the points over in CGAL's form, then its bulk insertion
//   cgal-random  the same and draw a random order (seeded), then insert one
//                point at a time through its Delaunay hierarchy

#include <cstdint>
#include <memory>

#include <delmesh/compare/algorithm.h>
#include <delmesh/measure/phase_times.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/points/point_set.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

class TriangulationRun {
public:
    virtual ~TriangulationRun() = default;
    // Watches the runs from another thread when set: a stop asked through it
    // ends Run at its next check with WorkCancelled, the result released.
    WorkProgress* progress = nullptr;
    // points must stay where they are until Release: the mesh reads them.
    virtual void Prepare(const PointSet& points) = 0;
    virtual PhaseTimes Run() = 0;
    // Triangles over the input points (no super-triangle, no infinite
    // faces), without building a mesh view.
    virtual int32_t TriangleCount() const = 0;
    // The result with its work counters, as the checker and the writers read
    // it; valid until Release or the next Prepare.
    virtual MeshView Mesh() = 0;
    virtual void Release() = 0;
};

// The seed of the comparison's Vexa shuffle and CGAL random order unless it
// is given another.
constexpr uint32_t DEFAULT_COMPARE_SEED = 20261215;

// seed: the Vexa shuffle's and CGAL's random order; the others ignore it.
std::unique_ptr<TriangulationRun> MakeTriangulationRun(CompareAlgorithm algorithm, uint32_t seed);

}  // namespace delmesh
