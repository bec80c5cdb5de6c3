#pragma once
// The triangles of two meshes of the same points that are not in both,
// each triangle named by the input positions of its corners: what the
// workbench highlights when it shows the two algorithms' results side by
// side. Points in general position have one Delaunay triangulation, so
// two correct meshes of them have none; in a cocircular group each
// algorithm picks its own diagonals, and where the two kept different
// copies of a point the triangles at it differ by that corner.

#include <cstdint>
#include <vector>

#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

struct MeshDifference {
    std::vector<int32_t> onlyInFirst;   // records of the first mesh, ascending
    std::vector<int32_t> onlyInSecond;  // records of the second mesh, ascending
    int64_t shared = 0;

    bool Same() const { return onlyInFirst.empty() && onlyInSecond.empty(); }
};

MeshDifference DifferMeshes(const MeshView& first, const MeshView& second);

}  // namespace delmesh
