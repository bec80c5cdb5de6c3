#pragma once
// The sweep-line Delaunay triangulation of a planar point set, in one call.
//
//     SweepResult result = TriangulateSweep({xs, ys, nullptr, n});
//     MeshView mesh = result.Mesh();
//     mesh.ForEachTriangle([&](int32_t, const TriangleRecord& t) {
//         // t.i, t.j, t.k: the corners, clockwise with y up, as positions
//         // in the mesh's points; mesh.InputIndex(t.i) is where the first
//         // stood in xs and ys.
//     });
//
// The points are sorted by y, then swept upwards: each new point is joined
// to the advancing front above the triangles made so far, and every new edge
// is made locally Delaunay by flips. Points that coincide within 1e-15 in
// both coordinates are one vertex; the later copies lie in no triangle.
// Points on one line give no triangles. A stop asked for through
// options.progress ends the call with WorkCancelled; memory that runs out,
// with std::bad_alloc.

#include <memory>

#include <delmesh/measure/phase_times.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/points/point_arrays.h>
#include <delmesh/work/work_observer.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

class SweepTriangulation;

struct SweepOptions {
    // Read by another thread for progress; asks the run to stop. Optional.
    WorkProgress* progress = nullptr;
    // Told every step of the run, in the sweep's sorted order; optional.
    WorkObserver* observer = nullptr;
};

class SweepResult {
public:
    SweepResult();
    ~SweepResult();
    SweepResult(SweepResult&&) noexcept;
    SweepResult& operator=(SweepResult&&) noexcept;

    // The mesh; valid while the result lives (and, for the heights, the
    // caller's array). Points are in the sweep's order, each with its input
    // position; counters.swaps holds the flips.
    MeshView Mesh() const;
    // Sorting and seeding, then the sweep.
    PhaseTimes times;
    // The run step by step (sweep/detail/): its records, its front, its
    // diagnostic dumps.
    const SweepTriangulation& Steps() const { return *steps; }

private:
    friend SweepResult TriangulateSweep(const PointArrays& points, const SweepOptions& options);
    std::unique_ptr<SweepTriangulation> steps;
    const double* heights = nullptr;
};

SweepResult TriangulateSweep(const PointArrays& points, const SweepOptions& options = {});

}  // namespace delmesh
