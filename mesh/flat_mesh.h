#pragma once
// A result as flat arrays, in the conventions Python, CGAL and most mesh
// libraries use: triangles counter-clockwise with y up (the records turn
// clockwise), every vertex numbered by its point's place in the input, the
// Vexa triangulation's triangles at its super-triangle left out. Made from
// the mesh view beside its records; a copy, so it outlives the run.

#include <cstdint>
#include <vector>

#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

struct FlatMesh {
    // Three input indices per triangle, counter-clockwise; triangles in
    // record order.
    std::vector<int32_t> triangles;
    // Per triangle, the triangle across the edge opposite each corner: the
    // edge from corner i + 1 to corner i + 2; -1 on the hull.
    std::vector<int32_t> neighbors;
    // The hull's vertices counter-clockwise, each once: an edge runs from
    // each to the next, and from the last to the first. Points on a hull
    // edge are corners of it.
    std::vector<int32_t> hull;

    int32_t TriangleCount() const { return static_cast<int32_t>(triangles.size() / 3); }
};

FlatMesh FlattenMesh(const MeshView& mesh);

}  // namespace delmesh
