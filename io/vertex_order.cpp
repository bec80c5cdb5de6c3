/*
 * Inverts the view's input index while checking that it numbers the points: an index out of range
 * or used twice drops the table and keeps output order.
 */
#include <delmesh/io/vertex_order.h>

namespace delmesh {

VertexOrder::VertexOrder(const MeshView& mesh) : count(mesh.pointCount)
{
    if (!mesh.inputIndex) return;  // output order is input order
    pointOf.assign(static_cast<size_t>(count), -1);
    for (int32_t p = 0; p < count; ++p) {
        int32_t q = mesh.InputIndex(p);
        if (q < 0 || q >= count || pointOf[q] >= 0) {
            std::vector<int32_t>().swap(pointOf);
            return;
        }
        pointOf[q] = p;
    }
    inputOrder = true;
}

}  // namespace delmesh
