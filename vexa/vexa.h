#pragma once
// The Vexa Delaunay triangulation of a planar point set, in one call.
//
//     VexaResult result = TriangulateVexa({xs, ys, nullptr, n}, seed);
//     MeshView mesh = result.Mesh();
//     mesh.ForEachTriangle([&](int32_t, const TriangleRecord& t) {
//         // t.i, t.j, t.k: the corners, clockwise with y up, as positions
//         // in the mesh's points; mesh.InputIndex(t.i) is where the first
//         // stood in xs and ys.
//     });
//
// The points are put in a random order (from seed, or else from the
// program's shared generator, seeded from the clock) and inserted one by one
// inside a large super-triangle. Each is located from the nearest point
// already inserted, found through a two-level grid over the box, and the
// mesh is made Delaunay again by flips. Points that coincide within the
// copy tolerance (mesh.copyTolerance) are one vertex; points the run could
// not place are counted in counters.givenUp and lie in no triangle. The
// caller's arrays are not changed. A stop asked for through
// options.progress ends the call with WorkCancelled; memory that runs out,
// with std::bad_alloc.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <delmesh/measure/phase_times.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/points/point_arrays.h>
#include <delmesh/work/work_observer.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

class VexaTriangulation;

struct VexaOptions {
    // Read by another thread for progress; asks the run to stop. Optional.
    WorkProgress* progress = nullptr;
    // Told every step of the run, in the shuffled order; optional.
    WorkObserver* observer = nullptr;
};

class VexaResult {
public:
    VexaResult();
    ~VexaResult();
    VexaResult(VexaResult&&) noexcept;
    VexaResult& operator=(VexaResult&&) noexcept;

    // The mesh; valid while the result lives (and, for the heights, the
    // caller's array). Points are in the shuffled order, each with its input
    // position.
    MeshView Mesh() const;
    // The input position of each point in its shuffled place.
    const std::vector<int32_t>& InputIndex() const { return inputIndex; }
    // Shuffling and building, then the insertion.
    PhaseTimes times;
    // The run step by step (vexa/detail/).
    const VexaTriangulation& Steps() const { return *steps; }

private:
    friend VexaResult TriangulateVexa(const PointArrays& points, std::optional<uint32_t> seed,
                                      const VexaOptions& options);
    std::unique_ptr<VexaTriangulation> steps;
    std::vector<int32_t> inputIndex;
    const double* heights = nullptr;
};

VexaResult TriangulateVexa(const PointArrays& points, std::optional<uint32_t> seed, const VexaOptions& options = {});

}  // namespace delmesh
