#pragma once
// The sweep-line Delaunay triangulation of a planar point set, in one call.
//
//     delmesh::SweepResult result = delmesh::TriangulateSweep({xs, ys, nullptr, n});
//     delmesh::MeshView mesh = result.Mesh();
//     mesh.ForEachTriangle([&](int32_t, const delmesh::TriangleRecord& t) {
//         // t.i, t.j, t.k: the corners, clockwise with y up, as positions
//         // in the mesh's points; mesh.InputIndex(t.i) is where the first
//         // stood in xs and ys.
//     });
//
// The points are sorted by y, then swept upwards: each new point is joined
// to the advancing front above the triangles made so far, and every new edge
// is made locally Delaunay by flips. Points that coincide within 1e-15 in
// both coordinates are one vertex; the later copies lie in no triangle.
// Points on one line give no triangles. The caller's arrays are read, never
// changed. A stop asked for through options.progress ends the call with
// WorkCancelled; memory that runs out, with std::bad_alloc. Runs on other
// threads at the same time are independent of each other.

#include <memory>
#include <string>
#include <vector>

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
    // A debugging aid: the front and the lower chain are checked after the
    // seed and after every point (slow), the first fault kept in the
    // result's InvariantFailure().
    bool checkInvariants = false;
};

// One diagnostic file of a finished run: its fixed name and its text.
struct SweepDumpFile {
    const char* name;
    std::string text;
};

class SweepResult {
public:
    SweepResult();
    ~SweepResult();
    SweepResult(SweepResult&&) noexcept;
    SweepResult& operator=(SweepResult&&) noexcept;

    // The mesh; valid while the result lives (and, for the heights, the
    // caller's array). Points are in the sweep's order, each with its input
    // position; counters.swaps holds the flips. Empty for a result that
    // holds no run.
    MeshView Mesh() const;
    // The advancing front and the lower chain as the run left them, as the
    // files "SkipEntries.txt", "AFLow.txt" and "DCL.txt"; none for a result
    // that holds no run.
    std::vector<SweepDumpFile> FrontDumps() const;
    // With options.checkInvariants: "" or the first fault found.
    const std::string& InvariantFailure() const;
    // Sorting and seeding, then the sweep.
    PhaseTimes times;

private:
    friend SweepResult TriangulateSweep(const PointArrays& points, const SweepOptions& options);
    std::unique_ptr<SweepTriangulation> run;
    const double* heights = nullptr;
};

SweepResult TriangulateSweep(const PointArrays& points, const SweepOptions& options = {});

}  // namespace delmesh
