#include <delmesh/check/mesh_check.h>

#include <vector>

#include <delmesh/mesh/compact_mesh.h>

namespace delmesh {

CheckReport CheckMesh(const MeshView& mesh, const WorkProgress* stop)
{
    // The checker reads the mesh triangles alone as plain arrays, corners
    // and neighbours three per triangle.
    const CompactMesh compact = Compact(mesh);
    std::vector<int32_t> corners, neighbours;
    corners.reserve(3 * compact.triangles.size());
    neighbours.reserve(3 * compact.triangles.size());
    StopIfAsked(stop);
    for (const TriangleRecord& r : compact.triangles) {
        corners.insert(corners.end(), {r.i, r.j, r.k});
        neighbours.insert(neighbours.end(), {r.ij, r.jk, r.ki});
    }
    return CheckTriangulation(compact.PointCount(), compact.xs.data(), compact.ys.data(), compact.TriangleCount(),
                              corners.data(), neighbours.data(), mesh.copyTolerance, {}, stop);
}

}  // namespace delmesh
