/*
 * Counts the records that pass IsMeshTriangle, each true result adding one.
 */
#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

int32_t CountMeshTriangles(const MeshView& mesh)
{
    int32_t count = 0;
    for (int32_t t = 0; t < mesh.recordCount; ++t) count += mesh.IsMeshTriangle(t);
    return count;
}

}  // namespace delmesh
