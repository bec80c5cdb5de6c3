#include "check/mesh_check.h"

CheckReport CheckMesh(const MeshView& mesh)
{
    CompactMesh plain = Compact(mesh);
    return CheckTriangulation(mesh.pointCount, plain.xs.data(), plain.ys.data(),
                              static_cast<int32_t>(plain.corners.size() / 3), plain.corners.data(),
                              plain.neighbours.data(), mesh.copyTolerance);
}
