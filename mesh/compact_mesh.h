#pragma once
// A finished result that owns its arrays: what is kept of a run once the
// algorithm that made it has let go of its own. Made once per run from the
// algorithm's mesh view; everything that reads a result afterwards (the
// picture, the triangle under the pointer, the Voronoi diagram, the mesh
// files) reads this, the writers through the view over it.

#include <cstdint>
#include <vector>

#include <delmesh/mesh/mesh_view.h>
#include <delmesh/mesh/triangle_record.h>

namespace delmesh {

struct CompactMesh {
    // Every point of the result in output order, placed or not.
    std::vector<double> xs, ys;
    // Where each point stood in the input; empty when output order is input
    // order.
    std::vector<int32_t> inputIndex;
    // Heights by input index; empty when the points have none.
    std::vector<double> heights;
    // 0 for a point the run gave up; empty when every point was placed.
    std::vector<uint8_t> placed;
    // The mesh triangles alone, in record order: neighbours name triangles
    // of this array, -1 on the hull (also where the algorithm's record named
    // one outside the mesh), and BTF says whether any does.
    std::vector<TriangleRecord> triangles;
    MeshCounters counters;
    double copyTolerance = 0.0;

    int32_t PointCount() const { return static_cast<int32_t>(xs.size()); }
    int32_t TriangleCount() const { return static_cast<int32_t>(triangles.size()); }
};

CompactMesh Compact(const MeshView& mesh);

// The mesh as every reader of a result takes it; valid while the mesh lives
// unchanged. Every record of it is a mesh triangle.
MeshView ViewOf(const CompactMesh& mesh);

}  // namespace delmesh
