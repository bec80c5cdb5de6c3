#pragma once
// The Vexa Delaunay triangulation of a planar point set, in one call.
//
//     delmesh::VexaResult result = delmesh::TriangulateVexa({xs, ys, nullptr, n});
//     delmesh::MeshView mesh = result.Mesh();
//     mesh.ForEachTriangle([&](int32_t, const delmesh::TriangleRecord& t) {
//         // t.i, t.j, t.k: the corners, clockwise with y up, as positions
//         // in the mesh's points; mesh.InputIndex(t.i) is where the first
//         // stood in xs and ys.
//     });
//
// The points are put in a random order (from options.seed) and inserted one
// by one inside a large super-triangle. Each is located from the nearest
// point already inserted, found through a two-level grid over the box, and
// the mesh is made Delaunay again by flips. Points that coincide within the
// copy tolerance (mesh.copyTolerance) are one vertex; points the run could
// not place are counted in counters.givenUp and lie in no triangle. The
// caller's arrays are read, never changed: the shuffle works on the
// result's own copy. A stop asked for through options.progress ends the
// call with WorkCancelled; memory that runs out, with std::bad_alloc. Runs
// on other threads at the same time are independent of each other.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <delmesh/measure/phase_times.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/points/point_arrays.h>
#include <delmesh/points/point_set.h>
#include <delmesh/work/work_observer.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

class VexaTriangulation;

// The search's work counters that a caller may add up over many runs.
struct VexaCounterTotals {
    int64_t pointInTriangleTests = 0;
    int64_t nextClosestSearches = 0;
    int64_t testedPoints = 0;
};

// The seed of a run that names none: the same points give the same order,
// and so the same counters, on every run.
constexpr uint32_t VEXA_DEFAULT_SEED = 1;

struct VexaOptions {
    // Read by another thread for progress; asks the run to stop. Optional.
    WorkProgress* progress = nullptr;
    // Told every step of the run, in the shuffled order; optional.
    WorkObserver* observer = nullptr;
    // Seeds the shuffle; nullopt seeds it from the clock, as the program's
    // commands do unless given a seed.
    std::optional<uint32_t> seed = VEXA_DEFAULT_SEED;
    // The box the grid spans; unset, the points' extent widened by 1% on
    // each side, as a load gives it.
    std::optional<PointBox> box;
    // When given, the run's search counters start from these totals and
    // are added to them, also when the run is stopped: the workbench shows
    // them summed over every run on its points.
    VexaCounterTotals* totals = nullptr;
};

class VexaResult {
public:
    VexaResult();
    ~VexaResult();
    VexaResult(VexaResult&&) noexcept;
    VexaResult& operator=(VexaResult&&) noexcept;

    // The mesh; valid while the result lives (and, for the heights, the
    // caller's array). Points are in the shuffled order, each with its input
    // position. Empty for a result that holds no run.
    MeshView Mesh() const;
    // The input position of each point in its shuffled place.
    const std::vector<int32_t>& InputIndex() const { return inputIndex; }
    // Shuffling and building, then the insertion.
    PhaseTimes times;

private:
    friend VexaResult TriangulateVexa(const PointArrays& points, const VexaOptions& options);
    std::unique_ptr<VexaTriangulation> run;
    std::vector<double> xs, ys;  // the points in the shuffled order
    std::vector<int32_t> inputIndex;
    const double* heights = nullptr;
};

VexaResult TriangulateVexa(const PointArrays& points, const VexaOptions& options = {});

}  // namespace delmesh
