#pragma once
// The order the mesh files list vertices in: the input's, so that vertex v
// of a file is point v of the input.

#include <cstdint>
#include <vector>

#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

class VertexOrder {
public:
    explicit VertexOrder(const MeshView& mesh);

    int32_t Count() const { return count; }
    // The point of the view that is written as vertex v.
    int32_t Point(int32_t v) const { return inputOrder ? pointOf[v] : v; }
    // The vertex number point p is written as.
    int32_t Vertex(const MeshView& mesh, int32_t p) const { return inputOrder ? mesh.InputIndex(p) : p; }

private:
    int32_t count = 0;
    // Output order is kept when the input indices are no numbering of the
    // points (they always are; a file must not depend on it).
    bool inputOrder = false;
    std::vector<int32_t> pointOf;
};

// Calls f(p) with the point of every vertex v in [first, last), in order.
// Vertices go in input order and points lie in the run's, so each point is
// asked for a few vertices ahead: read when needed, it misses the cache.
template <class F>
void ForEachVertexIn(const MeshView& mesh, const VertexOrder& order, int64_t first, int64_t last, F f)
{
    constexpr int64_t AHEAD = 16;
    for (int64_t v = first; v < last; ++v) {
        if (v + AHEAD < last) __builtin_prefetch(&mesh.x[order.Point(static_cast<int32_t>(v + AHEAD))]);
        f(order.Point(static_cast<int32_t>(v)));
    }
}

// Calls f(a, b, c) with the vertex numbers of every mesh triangle among
// records [first, last), turned counter-clockwise.
template <class F> void ForEachFaceIn(const MeshView& mesh, const VertexOrder& order, int32_t first, int32_t last, F f)
{
    for (int32_t t = first; t < last; ++t) {
        if (!mesh.IsMeshTriangle(t)) continue;
        const TriangleRecord& r = mesh.records[t];
        f(order.Vertex(mesh, r.i), order.Vertex(mesh, r.k), order.Vertex(mesh, r.j));
    }
}

}  // namespace delmesh
