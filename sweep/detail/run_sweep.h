#pragma once
// A whole run on an object the caller keeps, timed phase by phase: what the
// one-call entry (sweep/sweep.h) does, for callers that hold one object over
// many runs (the workbench, the timing commands). A run stopped through the
// object's progress record is released here and ends in WorkCancelled.

#include <delmesh/measure/phase_times.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/points/point_arrays.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// The mesh reads points.zs by input position: keep them where it is read.
MeshView RunSweepSteps(SweepTriangulation& sweep, const PointArrays& points, PhaseTimes* times = nullptr);

}  // namespace delmesh
